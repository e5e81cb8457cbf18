#pragma once
// Whether an OpenGL extension is offered. A name counts only as a whole word
// of the blank-separated extension list, never as the beginning or the end of
// a longer name.

// Needs a current context; without one (no list to read) the answer is false.
bool isExtensionSupported(const char* name);

// The same test against a given extension list.
bool extensionListHas(const char* list, const char* name);
