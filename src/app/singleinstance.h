#pragma once

// One program per working folder: two would rewrite Texte.txt under each
// other.
namespace SingleInstance
{
// Claims the working folder for this program, for as long as it runs. False
// when a program already runs there: that one has been asked to bring its
// visible window to the front, and this one should end.
bool claim();
// The claim's file in the working folder.
const char *lockName();
} // namespace SingleInstance
