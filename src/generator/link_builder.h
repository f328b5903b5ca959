#pragma once

#include <string>
#include <string_view>

#include "foundation/xml_lists.h"

namespace lumivo {

// The link element of a link placeholder: the `pre` text, "<a href=\"" + url + "\"", then for
// every other parameter in list order (except `text`, `post` and `none`) a blank, its name without
// a leading "a-", "=" and its value HTML-escaped in double quotes, then ">" + the `text` text +
// "</a>" + the `post` text. `pre`, `text` and `post` are used verbatim. A parameter name that
// occurs more than once gives one attribute, with the value AttrValue finds; a bare "a-" gives
// none. `url` must already
// be a URL (MakeUrl without quotes), so it holds no double quote.
std::string MakeLink(std::string_view url, const AttributeList& params);

}  // namespace lumivo
