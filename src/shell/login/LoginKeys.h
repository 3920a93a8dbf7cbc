#pragma once

// What the login keeps in the local store, for the whole device.
namespace LoginKeys {
inline constexpr char kOpenId[] = "accountopenId";
inline constexpr char kUserName[] = "sdkUserName";
// 1 once the player has agreed to the privacy policy.
inline constexpr char kConsent[] = "choosePrivacy";
}  // namespace LoginKeys
