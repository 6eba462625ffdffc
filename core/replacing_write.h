// The one way every file the program writes whole is made: written under
// its name with ".new" added, as a file created only where nothing is
// (whatever lay under that name, left by a stopped write or a link put
// there, is removed first, never written through), pushed to the disk, and
// only then moved over the file, replacing it in one step. A link at the name
// itself is replaced, never written through; a folder there stays and the
// write fails. Until the move the file keeps what it held, and a write that
// fails leaves no ".new" behind.
#pragma once
#include <cstdio>
#include <string>
#include <string_view>

#include "core/file_system.h"

namespace core {

// How long a file must outlast the program. A kept file (settings, status
// files, tables) is on the disk before it replaces the old one, so a crash
// leaves one or the other whole. A work file lives only while the step that
// needs it runs, and no step ever reads one left by an earlier run (a build
// removes them first): it goes the same way but is not pushed to the disk,
// whose writes would only delay the build and the files it keeps.
enum class Lasting { kKept, kWorkFile };

// The name a file is written under before it replaces `path`.
std::string ReplacementName(const std::string& path);

// The replacement of `path`, created afresh for writing; nullptr when it
// cannot be.
std::FILE* OpenReplacement(const FileSystem& files, const std::string& path);

// Moves the replacement, written whole (and, when kept, on the disk), over
// `path`. On failure the replacement goes and `path` keeps what it held.
bool PutReplacementInPlace(const FileSystem& files, const std::string& path, Lasting lasting = Lasting::kKept);

// Drops an unfinished replacement.
void DropReplacement(const FileSystem& files, const std::string& path);

// `path` replaced by `bytes`, the whole way.
bool ReplaceFileWith(const FileSystem& files, const std::string& path, std::string_view bytes);

}  // namespace core
