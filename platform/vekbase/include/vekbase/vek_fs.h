#pragma once
// File services of the host: its temporary folder, the check a path must
// pass before the library deletes the file there, and the delete itself.
#include <vekbase/vek_string.h>

// The host's temporary folder (SpecialFolders::GetTempFolder), without a
// trailing "/"; empty when it is unknown.
Vek::CStringT<char> vek_fs_tmppath();

// True only for an absolute path that lies inside the temporary folder once
// normalised: no ".." that climbs out, no link on the way that leads out, and
// not the folder itself.
bool vek_safe_path(const Vek::CStringT<char>& path);

// Removes the regular file (or link) at path; a folder is never removed.
// False when nothing was removed.
bool vek_fs_delete(const Vek::CStringT<char>& path);
