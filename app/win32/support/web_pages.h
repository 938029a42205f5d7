#pragma once

#include <string>

// Where our pages live. Fixed addresses only: nothing from outside picks what the shell opens.
namespace support {

inline constexpr const char* kWebSite = "https://www.corvane.app/";
inline constexpr const char* kForumPage = "https://www.corvane.app/forum";
inline constexpr const char* kFeatureRequestPage = "https://www.corvane.app/request-a-feature";
inline constexpr const char* kInstructionsPage = "https://www.corvane.app/instructions";
inline constexpr const char* kInstructionsFile = "Corvane Instructions.html";

// The folder of the running executable, with a trailing backslash ("" when unknown).
std::string ExecutableFolder();

}  // namespace support
