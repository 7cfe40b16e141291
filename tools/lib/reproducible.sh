# SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
# SPDX-License-Identifier: MIT
# What makes a download the same bytes wherever and whenever its commit is built (sourced).
# Usage: source tools/lib/reproducible.sh; pack_zip PARENT FOLDER OUT.zip
# Every date is the last commit's, and times and sorting do not follow the builder's locale.
export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(git log -1 --format=%ct)}
export TZ=UTC LC_ALL=C

# Zips PARENT/FOLDER as FOLDER/...: entries in sorted order, no folder entries, no owners, one
# date and the modes a player's unzip should see, so that only the files' contents count.
pack_zip() {
  local parent=$1 folder=$2 out
  out=$(realpath -m "$3")
  rm -f "$out"
  chmod -R u=rwX,go=rX "$parent/$folder"
  find "$parent/$folder" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
  (cd "$parent" && find "$folder" -type f | sort | zip -q -X -D -@ "$out")
}
