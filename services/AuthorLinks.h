#pragma once

// Where the about box sends the player: the author's site, its donation page and mail address.
namespace author {

inline constexpr const char* kWebSite = "https://orvane.example.org";
inline constexpr const char* kDonationPage = "https://orvane.example.org/Don/Don.htm";
inline constexpr const char* kMailAddress = "auteur@orvane.example.org";
inline constexpr const char* kCredit = "Écrit par l'équipe Orvane - Décembre 2026";

} // namespace author
