#pragma once

#include <string>

#include "app/build_checks.h"

namespace lumivo {

// The words for a build's refusal and for its question about a missing destination folder, in
// the user's language; the window and the console show them alike.
std::string BuildRefusalText(BuildRefusal refusal);
std::string CreateFolderText(const CreateFolderQuestion& question);

}  // namespace lumivo
