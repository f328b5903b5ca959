#pragma once

#include <functional>

namespace lumivo {

// Runs a command of the window so that an error it raises is shown to the user (the document
// window's RunCommand); the window's parts run their buttons' commands through it.
using CommandRunner = std::function<void(const std::function<void()>&)>;

}  // namespace lumivo
