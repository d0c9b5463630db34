// The shared libraries are whole static cores; this unit only gives them a source.
