# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# Pastes the shared drawings of parts.svg in where a picture has the parts marker line.
# Usage: awk -v parts=tools/data/art/parts.svg -f tools/data/assemble.awk PICTURE.svg
/<!-- parts -->/ {
  n = 0
  while ((getline l < parts) > 0) buf[++n] = l
  close(parts)
  # Only what lies between parts.svg's own <svg> and </svg>: its comments and frame stay behind.
  first = n
  for (i = 1; i <= n; i++) if (buf[i] ~ /^<svg[ >]/) { first = i + 1; break }
  for (i = first; i < n; i++) print buf[i]
  next
}
{ print }
