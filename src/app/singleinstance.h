#pragma once

#include <optional>

// One program per working folder: two would rewrite Texte.txt under each
// other.
namespace SingleInstance
{
// Claims the working folder for this program, for as long as it runs. When a
// program already runs there, asks it to bring its visible window to the
// front and gives the status this one should end with: 0 once it has, 1
// after a message when it does not answer.
std::optional<int> claim();
// The claim's file in the working folder.
const char *lockName();
} // namespace SingleInstance
