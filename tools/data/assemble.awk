# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# Pastes the shared drawings of parts.svg in where a picture has the parts marker line.
# Usage: awk -v parts=tools/data/art/parts.svg -f tools/data/assemble.awk PICTURE.svg
/<!-- parts -->/ {
  n = 0
  while ((getline l < parts) > 0) buf[++n] = l
  close(parts)
  for (i = 3; i < n; i++) print buf[i]   # skip the leading comment, <svg> and the closing </svg>
  next
}
{ print }
