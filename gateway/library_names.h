#pragma once

// Library files chosen by the host's LibraryType (any unknown type takes
// the default "thost" pair).
int librarySlot(int libraryType);
const char* traderLibraryName(int libraryType);
const char* mdLibraryName(int libraryType);
