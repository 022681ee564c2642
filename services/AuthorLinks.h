#pragma once

// Where the about box sends the player: the author's site, its donation page and mail address.
// Addresses under the reserved .example domain until the game has a site of its own.
namespace author {

inline constexpr const char* kWebSite = "https://orvane.example";
inline constexpr const char* kDonationPage = "https://orvane.example/Don/Don.htm";
inline constexpr const char* kMailAddress = "auteur@orvane.example";

} // namespace author
