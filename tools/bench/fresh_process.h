// What only a process of its own can show: a cold launch, and memory that no other benchmark has used.
#pragma once

#include <filesystem>
#include <string>

// orvia-bench starts itself as `orvia-bench --child TASK FOLDER`.
inline constexpr const char* kChildOption = "--child";

// Plays on that data folder, and leaves the task's figures in it.
void RunChildTask(const std::string& task, const std::filesystem::path& folder);
