/*
 * Gives names to event numbers held as text, the form in which VoskSdk::ReqEventReport takes an id
 * and puts it into its JSON. Changing a value changes the number under which that event is
 * reported.
 */
#pragma once

// The events that the reporting service knows by number.
namespace VoskEventId {
inline constexpr char OpenGame[] = "1001";
inline constexpr char Login[] = "1002";
inline constexpr char Loading[] = "1003";
inline constexpr char EnterGame[] = "1004";
inline constexpr char NewName[] = "2001";
inline constexpr char Weight[] = "3001";
inline constexpr char Jianzhi[] = "3002";
inline constexpr char Suxing[] = "3003";
inline constexpr char Tineng[] = "3004";
inline constexpr char Yili[] = "3005";
inline constexpr char Qinggan[] = "3006";
inline constexpr char Luoji[] = "3007";
inline constexpr char Gushi[] = "3008";
inline constexpr char Wenbi[] = "3009";
}  // namespace VoskEventId
