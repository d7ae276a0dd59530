#pragma once
// The folder of the UI library's own module file, where its resource files lie.

#include <string>

std::wstring CurrentModuleFolder();
