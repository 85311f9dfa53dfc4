// The program's name and version as the front ends print them. The version
// is the build's project version, so it has one home.
#pragma once

inline constexpr char program_name[] = "pawnstorm";
inline constexpr char program_version[] = PAWNSTORM_VERSION;
