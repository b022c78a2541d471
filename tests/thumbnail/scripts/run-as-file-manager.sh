#!/bin/sh
# Installs the build into a fresh prefix and runs the installed thumbnailer the way a file manager
# does: the command of the .thumbnailer entry with %s, %i (or %u) and %o filled in. The PNG it
# writes must read as an RGB PNG of the expected size with `file` and with PIL, a damaged input must
# give a non-zero status and no output, and the MIME entry must give .qvif files their type by name
# and by content.
set -eu
build_dir=$1; work=$2; writer=$3

rm -rf "$work"
mkdir -p "$work"
prefix="$work/prefix"
cmake --install "$build_dir" --prefix "$prefix" >/dev/null

entry="$prefix/share/thumbnailers/pixoria-qvif.thumbnailer"
mime="$prefix/share/mime/packages/pixoria-qvif.xml"
test -f "$entry" || { echo "missing $entry"; exit 1; }
test -f "$mime" || { echo "missing $mime"; exit 1; }
grep -qx 'MimeType=image/x-qvif;' "$entry"
tryexec=$(sed -n 's/^TryExec=//p' "$entry")
test -x "$tryexec" || { echo "TryExec $tryexec is not an installed program"; exit 1; }

python=""
for candidate in /usr/bin/python3 python3; do
  if "$candidate" -c 'import PIL' 2>/dev/null; then python=$candidate; break; fi
done
test -n "$python" || { echo "no python3 with PIL: install python3-pil (scripts/install-deps.sh)"; exit 1; }

"$python" "$writer" "$work/sample.qvif" 640 480

# The command of the entry, filled in as the file manager fills it (paths here have no spaces).
run_entry() {
  size=$1; input=$2; output=$3
  command=$(sed -n 's/^Exec=//p' "$entry" | sed -e "s|%s|$size|" -e "s|%i|$input|" -e "s|%u|$input|" -e "s|%o|$output|")
  # shellcheck disable=SC2086
  $command
}

for size in 128 256 512; do
  run_entry "$size" "$work/sample.qvif" "$work/out-$size.png"
  description=$(file -b "$work/out-$size.png")
  case "$description" in
    "PNG image data, 256 x 192, 8-bit/color RGB"*) ;;
    *) echo "file says: $description"; exit 1 ;;
  esac
done
cmp "$work/out-128.png" "$work/out-512.png"

"$python" - "$work/out-256.png" <<'PYTHON'
import sys
from PIL import Image
image = Image.open(sys.argv[1])
image.load()
assert image.format == 'PNG' and image.mode == 'RGB' and image.size == (256, 192), (image.format, image.mode, image.size)
# Thumbnail pixel (i, j) shows source pixel (2.5 i, 2.5 j) truncated; stored blue, green, red.
for i, j in [(0, 0), (1, 0), (7, 3), (255, 191), (100, 50)]:
    x, y = int(i * 2.5), int(j * 2.5)
    expected = tuple((x * 3 + y * 5 + c * 70) % 256 for c in (2, 1, 0))
    assert image.getpixel((i, j)) == expected, (i, j, image.getpixel((i, j)), expected)
PYTHON

# A file:// URI, as for a %u entry.
"$tryexec" -s 256 "file://$work/sample.qvif" "$work/from-uri.png"
cmp "$work/out-256.png" "$work/from-uri.png"

# A damaged file: non-zero status, no output, nothing left beside it.
head -c 5000 "$work/sample.qvif" > "$work/damaged.qvif"
if run_entry 256 "$work/damaged.qvif" "$work/damaged.png" 2>/dev/null; then
  echo "a damaged file gave a thumbnail"; exit 1
fi
test ! -e "$work/damaged.png"
if ls "$work" | grep -q '^damaged\.png\.'; then echo "a temporary file was left"; exit 1; fi

# The MIME entry: a database built from it knows the glob and the magic.
if command -v update-mime-database >/dev/null 2>&1; then
  cp -r "$prefix/share/mime" "$work/mime"
  update-mime-database "$work/mime" >/dev/null 2>&1
  grep -q 'image/x-qvif:\*\.qvif' "$work/mime/globs2"
  grep -aq 'KestrelvaneImageFormat!' "$work/mime/magic"
fi
echo "thumbnailer run as a file manager runs it: ok"
