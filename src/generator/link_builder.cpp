/*
 * Builds one anchor element from a URL and a placeholder's parameters. The pre, text and post
 * values go around the element verbatim. Every other distinct parameter name becomes an escaped
 * attribute.
 */
#include "generator/link_builder.h"

#include "generator/html_escape.h"

namespace lumivo {
namespace {

bool IsLinkText(std::string_view name) {
  return name == "pre" || name == "text" || name == "post" || name == "none";
}

}  // namespace

std::string MakeLink(std::string_view url, const AttributeList& params) {
  std::string link = params.AttrValue("pre");
  link += "<a href=\"";
  link += url;
  link += '"';
  const Attribute* previous = nullptr;
  for (const auto& param : params) {
    // Equal names stand together, the one AttrValue finds first.
    const bool repeated = previous && previous->Name == param->Name;
    // previous advances even for skipped parameters, so a run of equal names yields one attribute
    // whatever the names.
    previous = param.get();
    // IsLinkText tests the full name before the prefix is removed. "a-pre" therefore is not link
    // text, and it becomes the attribute pre="...".
    if (repeated || IsLinkText(param->Name)) continue;
    std::string_view name = param->Name;
    if (name.starts_with("a-")) name.remove_prefix(2);
    if (name.empty()) continue;
    link += ' ';
    link += name;
    link += "=\"";
    link += HtmlAttributeValue(param->Value);
    link += '"';
  }
  link += '>';
  // The link text is inserted unescaped, so markup in it survives.
  link += params.AttrValue("text");
  link += "</a>";
  link += params.AttrValue("post");
  return link;
}

}  // namespace lumivo
