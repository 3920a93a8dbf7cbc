#pragma once

// The bundle with the templates and sprites of the story screens.
inline constexpr const char* kStoryBundle = "uistoryplay";
