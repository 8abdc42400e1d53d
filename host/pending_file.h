#pragma once
// The files a save is writing, kept where a signal handler can find them,
// so that a save a signal ends leaves nothing behind: its temporary files,
// or the first file of a set that is whole only with the others. The one
// piece of global state of the file services.

#include <string_view>

namespace host {

/// How many files may be pending at once.
inline constexpr int kMostPendingFiles = 8;

/// Notes a file about to be made; the number that clears it, or -1 when
/// its path is too long to be kept or kMostPendingFiles are noted already
/// (the save must not go on then).
int NotePendingFile(std::string_view path);

/// The file noted as `slot` is gone or in place; -1 is ignored.
void ClearPendingFile(int slot);

/// Removes every file noted. Async-signal-safe.
void RemovePendingFiles();

}  // namespace host
