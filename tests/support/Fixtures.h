// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Small fixture files the tests make for themselves in their scratch folders.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"

namespace fixtures {

void WriteFile(const std::filesystem::path& path, const std::string& bytes);
std::string ReadFile(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);

// RGBA pixels 0xAARRGGBB, row by row.
void WritePng(const std::filesystem::path& path, int width, int height, const std::vector<std::uint32_t>& argb);
void WriteSolidPng(const std::filesystem::path& path, int width, int height, std::uint32_t argb);
// Reads any PNG as 0xAARRGGBB pixels; empty when it cannot be read.
std::vector<std::uint32_t> ReadPng(const std::filesystem::path& path, int* width, int* height);

// Every picture and sound the game loads, as small solid pictures and constant-level WAVs
// (the kit recognises a sound by its content, so a WAV stands in for each MP3).
void WriteGameData(const std::filesystem::path& dir);

}  // namespace fixtures
