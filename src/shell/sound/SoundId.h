#pragma once

// The rows of CfgSound that the code names.
namespace SoundId {
inline constexpr int Home = 10001;
inline constexpr int World = 10002;
inline constexpr int Battle = 10003;
inline constexpr int Exercise = 10004;
inline constexpr int Creation = 10005;
inline constexpr int Inspire = 10006;
inline constexpr int Stress = 10007;

inline constexpr int Click = 20001;
inline constexpr int Sport_correct = 20002;
inline constexpr int Sport_wrong = 20003;
inline constexpr int Inspire_destroy = 20004;
}  // namespace SoundId
