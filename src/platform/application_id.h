#pragma once

// The program's reverse-DNS name: its desktop entry, icon, AppStream data and autostart
// entry are all called this (see packaging/).
inline constexpr char APPLICATION_ID[] = "io.github.korvane.Korvane";
