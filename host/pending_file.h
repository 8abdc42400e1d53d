#pragma once
// The temporary file a save is writing, kept where a signal handler can
// find it, so that a save a signal ends leaves nothing behind. The one
// piece of global state of the file services; a program writes one file at
// a time.

#include <string_view>

namespace host {

/// Notes the temporary file about to be made; false when its path is too
/// long to be kept (the save must not go on then).
bool NotePendingFile(std::string_view path);

/// The temporary file is gone (renamed into place or removed).
void ClearPendingFile();

/// Removes the temporary file noted, if any. Async-signal-safe.
void RemovePendingFile();

}  // namespace host
