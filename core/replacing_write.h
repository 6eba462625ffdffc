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

// The name a file is written under before it replaces `path`.
std::string ReplacementName(const std::string& path);

// The replacement of `path`, created afresh for writing; nullptr when it
// cannot be.
std::FILE* OpenReplacement(const FileSystem& files, const std::string& path);

// Moves the replacement, written whole and on the disk, over `path`. On
// failure the replacement goes and `path` keeps what it held.
bool PutReplacementInPlace(const FileSystem& files, const std::string& path);

// Drops an unfinished replacement.
void DropReplacement(const FileSystem& files, const std::string& path);

// `path` replaced by `bytes`, the whole way.
bool ReplaceFileWith(const FileSystem& files, const std::string& path, std::string_view bytes);

}  // namespace core
