// Where the tests find things, whatever the working directory.
#pragma once

#include <filesystem>
#include <string>

// The folder of the built programs.
std::filesystem::path ProgramFolder();
// The bytes of a file of tests/data. Throws when it is missing.
std::string ReadTestData(const std::string& name);
// The game's source code.
std::filesystem::path SourceFolder();
