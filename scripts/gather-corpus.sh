#!/usr/bin/env bash
# Gathers a corpus of real files, written by other projects, into a folder
# (never committed): scripts/gather-corpus.sh OUT
# The files come from the packages that scripts/deps/ installs, chosen by
# sorted path and a fixed number per kind, so every run on a machine set up by
# scripts/install-deps.sh sees the same files. Kinds that no package ships are
# made from packaged files by the tools on the machine (LibreOffice, ffmpeg,
# ImageMagick, git, Python, genisoimage and xorriso, esbuild). OUT/<kind>/
# holds each kind; the folder is only rebuilt when this script changes.
set -eu
# A source folder that is missing on some machine leaves its kind smaller, not the run failed.
set +o pipefail
out="${1:?usage: gather-corpus.sh OUT}"
here="$(cd "$(dirname "$0")" && pwd)"
stamp="$out/.stamp"
hash="$(sha256sum "$here/gather-corpus.sh" | cut -c1-64)"
if [[ -f "$stamp" && "$(cat "$stamp")" == "$hash" ]]; then
    exit 0
fi
rm -rf "$out"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
per_kind=12
python=/usr/bin/python3
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8 HOME="$work/home"
mkdir -p "$HOME"

# The first $2 (default $per_kind) of the sorted paths on stdin, at most $3 bytes each.
pick() {
    local kind="$1" count="${2:-$per_kind}" limit="${3:-4000000}" n=0 path name
    mkdir -p "$out/$kind"
    while IFS= read -r path; do
        ((n >= count)) && break
        [[ -f "$path" && -r "$path" ]] || continue
        (($(stat -c %s "$path") > 0 && $(stat -c %s "$path") <= limit)) || continue
        # A file of white space only shows nothing, rightly.
        LC_ALL=C grep -q '[^[:space:]]' "$path" || continue
        # The package or folder name keeps equal base names apart.
        name="$(basename "$(dirname "$path")")-$(basename "$path")"
        case "$name" in
        *.gz) gzip -dc "$path" >"$out/$kind/${name%.gz}" || { rm -f "$out/$kind/${name%.gz}"; continue; } ;;
        *) cp "$path" "$out/$kind/$name" ;;
        esac
        n=$((n + 1))
    done < <(sort)
}

# Text, code, logs and diffs.
find /usr/share/doc -iname '*.md' -o -iname '*.md.gz' -o -iname '*.markdown' | pick markdown 16
find /usr/share/doc -iname '*.html' | pick html 16 2000000
find /usr/include -maxdepth 1 -name '*.h' | pick source-c 12
find /usr/lib/python3/dist-packages/docx /usr/lib/python3/dist-packages/openpyxl -name '*.py' -size +2k | pick source-python 12
find /usr/share/doc /usr/lib/python3/dist-packages -name '*.sh' | pick source-shell 10
# Minified scripts: one very long line each.
find "$here/../core/resources/npm/node_modules/" -name '*.min.js' -size +20k 2>/dev/null | pick source-minified 4 3000000
find /usr/share/doc -name 'changelog.Debian.gz' | pick text 12 2000000
for f in "$out"/text/*; do mv "$f" "$f.txt"; done
find /usr/share/doc -iname 'copyright' | pick text-plain 12
for f in "$out"/text-plain/*; do mv "$f" "$f.txt"; done
find /var/log -maxdepth 2 -name '*.log' | pick log 6 2000000
# dpkg's log in pieces of 400 lines gives more real logs of one shape.
if [[ -f /var/log/dpkg.log ]]; then
    mkdir -p "$work/dpkg"
    split -l 400 -d -a 2 --additional-suffix=.log /var/log/dpkg.log "$work/dpkg/part-"
    find "$work/dpkg" -maxdepth 1 -name 'part-*.log' | pick log 12
fi
# Diffs: deterministic edits of a packaged source tree, as git shows them.
(
    cd "$work"
    mkdir tree diffs && cd tree
    git init -q && git config user.email corpus@localhost && git config user.name corpus
    find /usr/lib/python3/dist-packages/docx -name '*.py' -size +3k | sort | head -n 10 | while IFS= read -r f; do cp "$f" .; done
    git add -A && git commit -qm base
    for f in *.py; do
        sed -i -e '5,8d' -e 's/return /return  /' -e '20a # changed here' "$f"
        git diff --no-color -- "$f" >"$work/diffs/${f%.py}.diff"
    done
)
find "$work/diffs" -maxdepth 1 -name '*.diff' -size +0 | pick diff 10

# Data.
find /usr/share/distro-info /usr/share/doc/gawk -name '*.csv' | pick csv 6
find /usr/share/gdal -name '*.csv' -size +1k 2>/dev/null | pick csv 12
find /usr/share/iso-codes/json -name 'iso_*.json' | pick json 10 3000000
# One-line JSON dumps.
for f in /usr/share/iso-codes/json/iso_3166-1.json /usr/share/iso-codes/json/iso_639-2.json; do
    [[ -f "$f" ]] && jq -c . "$f" >"$out/json/min-$(basename "$f")"
done
mkdir -p "$out/jsonl" "$out/plist"
$python - "$out" <<'EOF'
import json, os, plistlib, sys
out = sys.argv[1]
files = sorted(f for f in os.listdir('/usr/share/iso-codes/json') if f.startswith('iso_'))[:10]
for name in files:
    with open(os.path.join('/usr/share/iso-codes/json', name), encoding='utf-8') as fh:
        data = json.load(fh)
    records = next(iter(data.values()))
    stem = name[:-5]
    with open(os.path.join(out, 'jsonl', stem + '.jsonl'), 'w', encoding='utf-8') as fh:
        for record in records[:2000]:
            fh.write(json.dumps(record, ensure_ascii=False) + '\n')
    fmt = plistlib.FMT_BINARY if len(stem) % 2 else plistlib.FMT_XML
    with open(os.path.join(out, 'plist', stem + '.plist'), 'wb') as fh:
        plistlib.dump({'name': stem, 'records': records[:500]}, fh, fmt=fmt)
EOF
mkdir -p "$out/env"
for f in /etc/os-release /usr/lib/os-release /etc/default/* /etc/environment /etc/xdg/openbox/environment /etc/adduser.conf /etc/deluser.conf; do
    [[ -f "$f" && -r "$f" ]] && LC_ALL=C grep -q '[^[:space:]]' "$f" && cp -L "$f" "$out/env/$(basename "$(dirname "$f")")-$(basename "$f").env"
done

# Office documents: LibreOffice's templates converted to each format.
find /usr/lib/libreoffice/share/template -name '*.ott' | sort | head -n 10 >"$work/writer"
find /usr/lib/libreoffice/share/template -name '*.otp' | sort | head -n 10 >"$work/impress"
find /usr/lib/libreoffice/share/template -name '*.ots' | sort | head -n 10 >"$work/calc"
convert_all() {
    local list="$1" format="$2" kind="$3"
    [[ -s "$list" ]] || return 0
    mkdir -p "$out/$kind"
    xargs -a "$list" -d '\n' timeout 300 soffice -env:UserInstallation="file://$work/lo" --headless --norestore \
        --convert-to "$format" --outdir "$out/$kind" >/dev/null 2>&1 || true
}
if command -v soffice >/dev/null; then
    convert_all "$work/writer" docx docx
    convert_all "$work/writer" odt odt
    convert_all "$work/writer" rtf rtf
    convert_all "$work/writer" doc doc
    convert_all "$work/impress" pptx pptx
    convert_all "$work/calc" xlsx xlsx
    head -n 4 "$work/writer" >"$work/pdfs"
    convert_all "$work/pdfs" pdf pdf
fi
[[ -f /usr/lib/python3/dist-packages/docx/templates/default.docx ]] && cp /usr/lib/python3/dist-packages/docx/templates/default.docx "$out/docx/python-docx-default.docx"
find /usr/share/doc -name '*.pdf' | pick pdf 4

# Images: icon themes, LibreOffice's gallery, and variants made from them.
find /usr/share/icons/Adwaita /usr/share/icons/hicolor -name '*.png' -path '*/48x48/*' | pick image-png 8
find /usr/share/icons/Adwaita -name '*.png' -path '*/256x256/*' | pick image-png 12
find /usr/share/icons /usr/lib/libreoffice/share/gallery -name '*.svg' | pick image-svg 10
find /usr/lib/libreoffice/share/gallery -name '*.gif' | pick image-gif 6
find /usr/lib/libreoffice/share/gallery -name '*.png' | pick image-png 16
mkdir -p "$out/image-variants"
if [[ -x /usr/bin/convert ]]; then
    n=0
    for f in $(find "$out/image-png" -name '*.png' | sort | head -n 4); do
        b="$(basename "$f" .png)"
        for ext in jpg bmp tiff webp gif; do
            /usr/bin/convert "$f" "$out/image-variants/$b.$ext" 2>/dev/null || true
        done
        n=$((n + 1))
    done
fi
if command -v heif-enc >/dev/null; then
    f="$(find "$out/image-variants" -name '*.jpg' | sort | head -n 1)"
    [[ -n "$f" ]] && heif-enc -q 60 -o "$out/image-variants/$(basename "$f" .jpg).heic" "$f" >/dev/null 2>&1 || true
fi

# Kinds whose viewers come later still get their files, so the sweeps find
# them when those viewers land.
mkdir -p "$out/archive"
tar -C /usr/share/doc -czf "$out/archive/doc-zstd.tar.gz" zstd 2>/dev/null || true
(cd /usr/share/doc && bsdtar -a -cf "$out/archive/doc-pandoc.zip" pandoc) 2>/dev/null || true
(cd /usr/share/doc && bsdtar -a -cf "$out/archive/doc-gjs.tar.xz" gjs) 2>/dev/null || true
find /usr/share/fonts/truetype/dejavu -name '*.ttf' | pick font 4
# Type 1 fonts (the URW base 35 that PostScript tools use).
find /usr/share/fonts/type1/urw-base35 -name '*.t1' | pick font 2
mkdir -p "$out/folder"
cp -r /usr/share/doc/zstd "$out/folder/zstd-doc" 2>/dev/null || true
# Names as file systems hold them: bytes that are not UTF-8, a valid U+FFFD
# (what such a byte decodes to) and a line break.
mkdir -p "$out/folder/names"
i=0
for name in $'report\xff.txt' $'report\xfe.txt' $'report\xef\xbf\xbd.txt' $'bad\xff\xfename.txt' $'two\nlines.txt'; do
    i=$((i + 1))
    printf 'File %d of the names folder.\n' "$i" >"$out/folder/names/$name"
done
# The same names as members, read by the framework's tar reader and by the tool.
(cd "$out/folder" && bsdtar -cf "$out/archive/names.tar" names && bsdtar -cjf "$out/archive/names.tar.bz2" names) 2>/dev/null || true
find /usr/lib/libreoffice/share/gallery -name '*.wav' | pick audio 4
if command -v ffmpeg >/dev/null; then
    ffmpeg -v error -f lavfi -i "sine=frequency=440:duration=2" "$out/audio/sine.mp3" || true
    ffmpeg -v error -f lavfi -i "testsrc=duration=2:size=320x240:rate=15" -pix_fmt yuv420p "$out/audio/../video-testsrc.mp4" 2>/dev/null || true
    mkdir -p "$out/video" && mv "$out/video-testsrc.mp4" "$out/video/" 2>/dev/null || true
fi

# --- media: tiny, odd-width and unequal-track videos (begin) ---
# Frames of 1 and 2 pixels, an odd width in 4:4:4 and 4:2:0, and tracks that
# end apart both ways.
if command -v ffmpeg >/dev/null; then
    mkdir -p "$out/video"
    media() { ffmpeg -v error -nostdin -y "$@" || rm -f "${@: -1}"; }
    pictures() { echo -f lavfi -i "testsrc2=size=64x48:rate=10:duration=$1"; }
    tone() { echo -f lavfi -i "sine=frequency=440:sample_rate=48000:duration=$1"; }
    # shellcheck disable=SC2046
    {
        media $(pictures 2) -vf scale=1:1 -c:v libvpx -pix_fmt yuv420p "$out/video/tiny-1x1-vp8.webm"
        media $(pictures 2) -vf scale=1:1 -c:v libx264 -pix_fmt yuv444p "$out/video/tiny-1x1-h264.mp4"
        media $(pictures 2) $(tone 2) -vf scale=2:2 -c:v libx264 -pix_fmt yuv420p -c:a aac "$out/video/tiny-2x2-h264.mp4"
        media $(pictures 2) $(tone 2) -vf scale=33:17 -c:v libx264 -pix_fmt yuv444p -c:a aac "$out/video/odd-33x17-h264.mp4"
        media $(pictures 2) $(tone 2) -vf scale=33:17 -c:v libvpx-vp9 -pix_fmt yuv420p -c:a libopus "$out/video/odd-33x17-vp9.webm"
        media $(pictures 3) $(tone 2.5) -c:v libx264 -pix_fmt yuv420p -c:a aac "$out/video/unequal-sound-shorter.mp4"
        media $(pictures 2.5) $(tone 3) -c:v libx264 -pix_fmt yuv420p -c:a aac "$out/video/unequal-pictures-shorter.mp4"
        media $(pictures 3) $(tone 2.9) -c:v libx264 -pix_fmt yuv420p -c:a aac "$out/video/unequal-sound-shorter.mkv"
        # As cameras and phones make them: 4:2:2 and 10-bit pictures, a
        # display matrix, non-square pixels, transport streams progressive
        # and interlaced, and tracks that start late.
        bars() { echo -f lavfi -i "smptehdbars=size=64x48:rate=10:duration=$1"; }
        media $(bars 2) $(tone 2) -c:v libx264 -pix_fmt yuv422p -c:a aac "$out/video/camera-422-h264.mp4"
        media $(bars 2) $(tone 2) -c:v libx264 -pix_fmt yuv422p -c:a aac "$out/video/capture-422-h264.mov"
        media $(bars 2) $(tone 2) -c:v libx265 -pix_fmt yuv420p10le -x265-params log-level=error -tag:v hvc1 -c:a aac "$out/video/phone-main10-hevc.mp4"
        media $(bars 2) $(tone 2) -c:v libvpx-vp9 -pix_fmt yuv420p10le -c:a libopus "$out/video/download-vp9-10bit.webm"
        media $(bars 2) $(tone 2) -c:v libaom-av1 -cpu-used 8 -pix_fmt yuv420p10le -c:a libopus "$out/video/download-av1-10bit.mkv"
        media $(pictures 2) $(tone 2) -c:v libx264 -pix_fmt yuv420p -c:a aac "$work/landscape.mp4" &&
            media -i "$work/landscape.mp4" -c copy -metadata:s:v:0 rotate=90 "$out/video/portrait-phone.mp4"
        media $(pictures 2) $(tone 2) -vf scale=96:72,setsar=4/3 -c:v libx264 -pix_fmt yuv420p -c:a aac "$out/video/anamorphic-4x3-pixels.mp4"
        media $(pictures 2) $(tone 2) -vf scale=90:72,setsar=64/45 -c:v libx264 -pix_fmt yuv420p -c:a aac "$out/video/pal-widescreen.mkv"
        media $(pictures 3) $(tone 3) -c:v libx264 -pix_fmt yuv420p -g 15 -c:a aac "$out/video/camcorder.m2ts"
        media $(pictures 3) $(tone 3) -c:v libx264 -flags +ildct+ilme -x264opts tff=1 -pix_fmt yuv420p -g 15 -c:a aac "$out/video/camcorder-interlaced.mts"
        media $(pictures 3) -itsoffset 0.5 $(tone 2.5) -c:v libx264 -pix_fmt yuv420p -c:a aac "$out/video/sound-starts-late.mp4"
        media -itsoffset 1.02 $(pictures 2) $(tone 3) -c:v libx264 -pix_fmt yuv420p -c:a aac "$out/video/pictures-start-late.mkv"
    }
fi
# --- media (end) ---
# --- Ten or more of each kind with a viewer (PDF, folders, fonts, archives,
# sounds, disk images, installer packages, bundles, RTFD), made by the
# machine's tools from packaged files where no package ships them. Video rows
# are elsewhere.
# More PDFs: presentations and spreadsheets printed by LibreOffice, and
# rewrites of the first printed documents by qpdf (object streams, linearised).
if command -v soffice >/dev/null; then
    { head -n 3 "$work/impress"; head -n 3 "$work/calc"; } >"$work/pdfs-more"
    convert_all "$work/pdfs-more" pdf pdf
fi
if command -v qpdf >/dev/null; then
    for f in $(find "$out/pdf" -maxdepth 1 -name '*.pdf' | sort | head -n 2); do
        b="$(basename "$f" .pdf)"
        qpdf --object-streams=generate "$f" "$out/pdf/$b-objstm.pdf" 2>/dev/null || rm -f "$out/pdf/$b-objstm.pdf"
        qpdf --linearize "$f" "$out/pdf/$b-linear.pdf" 2>/dev/null || rm -f "$out/pdf/$b-linear.pdf"
    done
fi
# Folders of real files: the documentation folders of packages.
find /usr/share/doc -mindepth 1 -maxdepth 1 -type d | sort | while IFS= read -r d; do
    (($(find "$out/folder" -mindepth 1 -maxdepth 1 | wc -l) >= 11)) && break
    count="$(find "$d" -type f | wc -l)"
    ((count >= 2 && count <= 40)) || continue
    cp -r "$d" "$out/folder/doc-$(basename "$d")" 2>/dev/null || true
done
# OpenType fonts beside the TrueType ones.
find /usr/share/fonts/opentype -name '*.otf' | pick font 8
# Bitmap and colour fonts: a colour emoji font of bitmap strikes, and a BDF
# font with the PCF bdftopcf makes of it.
find /usr/share/fonts/truetype/noto -name 'NotoColorEmoji.ttf' | pick font 1 16000000
cp "$here/../tests/fixtures/fonts/tiny.bdf" "$out/font/fixture-tiny.bdf" 2>/dev/null || true
if command -v bdftopcf >/dev/null && [[ -f "$out/font/fixture-tiny.bdf" ]]; then
    bdftopcf "$out/font/fixture-tiny.bdf" >"$out/font/fixture-tiny.pcf" 2>/dev/null || rm -f "$out/font/fixture-tiny.pcf"
fi
# GNU tar of a tree with hard links, as Linux backups are: each second name a
# hard-link member.
(
    mkdir -p "$work/links/docs"
    cp -r /usr/share/doc/zstd "$work/links/docs/" 2>/dev/null || true
    find "$work/links/docs" -type f | sort | head -n 4 | while IFS= read -r f; do ln "$f" "$f.linked"; done
    cd "$work/links"
    tar -cf "$out/archive/hardlinks.tar" docs && tar -cJf "$out/archive/hardlinks.tar.xz" docs
) 2>/dev/null || true
# Archives in the formats bsdtar writes, and single compressed files.
(
    cd /usr/share/doc
    for pkg in zstd pandoc gjs; do
        [[ -d "$pkg" ]] || continue
        bsdtar -cf "$out/archive/doc-$pkg.tar" "$pkg" 2>/dev/null || true
        bsdtar -a -cf "$out/archive/doc-$pkg.tar.bz2" "$pkg" 2>/dev/null || true
        bsdtar --format 7zip -cf "$out/archive/doc-$pkg.7z" "$pkg" 2>/dev/null || true
    done
    [[ -d zstd ]] && bsdtar -czf "$out/archive/doc-zstd.tgz" zstd 2>/dev/null || true
)
for f in /usr/share/iso-codes/json/iso_3166-1.json /usr/share/iso-codes/json/iso_639-2.json; do
    [[ -f "$f" ]] || continue
    gzip -9c "$f" >"$out/archive/$(basename "$f").gz"
    xz -c "$f" >"$out/archive/$(basename "$f").xz" 2>/dev/null || rm -f "$out/archive/$(basename "$f").xz"
done
# Sounds: more of LibreOffice's gallery, and some of them encoded by ffmpeg in
# the other formats the player reads.
find /usr/lib/libreoffice/share/gallery -name '*.wav' | pick audio 8
if command -v ffmpeg >/dev/null; then
    n=0
    for f in $(find /usr/lib/libreoffice/share/gallery -name '*.wav' | sort | tail -n 5); do
        b="$(basename "$f" .wav)"
        case $n in
        0) ffmpeg -v error -i "$f" "$out/audio/$b.flac" ;;
        1) ffmpeg -v error -i "$f" -c:a libvorbis "$out/audio/$b.ogg" ;;
        2) ffmpeg -v error -i "$f" -c:a libopus "$out/audio/$b.opus" ;;
        3) ffmpeg -v error -i "$f" -c:a aac "$out/audio/$b.m4a" ;;
        4) ffmpeg -v error -i "$f" -metadata title="$b" -metadata artist=corpus "$out/audio/$b.mp3" ;;
        esac </dev/null || true
        n=$((n + 1))
    done
fi
# Disk images of those folders; installer packages (xar archives holding
# PackageInfo and a cpio payload, as the installer writes them); application
# bundles around packaged programs; RTFD folders from the RTF documents above
# and the icon pictures.
mkdir -p "$out/bundle-iso" "$out/bundle-pkg" "$out/bundle-app" "$out/rtfd"
find "$out/folder" -mindepth 1 -maxdepth 1 -type d | sort | head -n 10 >"$work/trees"
n=0
while IFS= read -r d; do
    n=$((n + 1))
    b="$(basename "$d")"
    if command -v genisoimage >/dev/null; then
        genisoimage -quiet -J -R -V "DOC_$n" -o "$out/bundle-iso/$b.iso" "$d" 2>/dev/null || rm -f "$out/bundle-iso/$b.iso"
    fi
    pkg="$work/pkg-$n/$b.pkg"
    mkdir -p "$pkg" "$work/payload-$n/usr/share/doc"
    cp -r "$d" "$work/payload-$n/usr/share/doc/$b"
    files="$(find "$work/payload-$n" -type f | wc -l)"
    kbytes="$(du -sk "$work/payload-$n" | cut -f1)"
    printf '<?xml version="1.0" encoding="utf-8"?>\n<pkg-info identifier="org.corpus.%s" version="1.%s" install-location="/">\n  <payload installKBytes="%s" numberOfFiles="%s"/>\n</pkg-info>\n' \
        "$b" "$n" "$kbytes" "$files" >"$pkg/PackageInfo"
    (cd "$work/payload-$n" && bsdtar -czf "$pkg/Payload" --format odc .) 2>/dev/null || true
    (cd "$work/pkg-$n" && bsdtar -cf "$out/bundle-pkg/$b.pkg" --format xar .) 2>/dev/null || rm -f "$out/bundle-pkg/$b.pkg"
done <"$work/trees"
n=0
for exe in /usr/bin/bsdtar /usr/bin/jq /usr/bin/qpdf /usr/bin/xz /usr/bin/gzip /usr/bin/xclip /usr/bin/ffprobe /usr/bin/pdfinfo /usr/bin/fc-query /usr/bin/wmctrl; do
    [[ -x "$exe" ]] || continue
    name="$(basename "$exe")"
    app="$out/bundle-app/$name.app/Contents"
    mkdir -p "$app/MacOS" "$app/Resources"
    cp "$exe" "$app/MacOS/$name"
    doc="/usr/share/doc/$(dpkg -S "$exe" 2>/dev/null | head -n 1 | cut -d: -f1)/copyright"
    [[ -f "$doc" ]] && cp "$doc" "$app/Resources/copyright.txt"
    $python - "$app/Info.plist" "$name" "$((n % 2))" <<'EOF'
import plistlib, sys
path, name, binary = sys.argv[1], sys.argv[2], sys.argv[3] == '1'
info = {'CFBundleName': name, 'CFBundleExecutable': name, 'CFBundleIdentifier': 'org.corpus.' + name,
        'CFBundleShortVersionString': '1.0', 'CFBundlePackageType': 'APPL', 'LSMinimumSystemVersion': '11.0'}
with open(path, 'wb') as fh:
    plistlib.dump(info, fh, fmt=plistlib.FMT_BINARY if binary else plistlib.FMT_XML)
EOF
    n=$((n + 1))
done
n=0
pictures=($(find "$out/image-png" -name '*.png' | sort | head -n 10))
for f in $(find "$out/rtf" -maxdepth 1 -name '*.rtf' | sort | head -n 10); do
    doc="$out/rtfd/$(basename "$f" .rtf).rtfd"
    mkdir -p "$doc"
    picture=""
    ((${#pictures[@]} > 0)) && picture="${pictures[$((n % ${#pictures[@]}))]}"
    if [[ -n "$picture" ]]; then
        cp "$picture" "$doc/picture.png"
        # The picture as an attachment after the document's text.
        $python - "$f" "$doc/TXT.rtf" <<'EOF'
import sys
text = open(sys.argv[1], 'rb').read().rstrip()
if text.endswith(b'}'):
    text = text[:-1] + b'\\par {{\\NeXTGraphic picture.png \\width960 \\height960}\xac}}\n'
open(sys.argv[2], 'wb').write(text)
EOF
    else
        cp "$f" "$doc/TXT.rtf"
    fi
    n=$((n + 1))
done
# Disk images of the folders genisoimage refused (names that are not UTF-8
# make no Joliet tree for it), by xorriso.
if command -v xorriso >/dev/null; then
    while IFS= read -r d; do
        b="$(basename "$d")"
        [[ -f "$out/bundle-iso/$b.iso" ]] && continue
        xorriso -as mkisofs -quiet -J -R -V "DOC_X" -o "$out/bundle-iso/$b.iso" "$d" >/dev/null 2>&1 || rm -f "$out/bundle-iso/$b.iso"
    done <"$work/trees"
fi
# GIFs: CMake's logo, and pictures that ImageMagick and ffmpeg write as GIF
# (the frames of several icons, interlaced, few colours, a film's frames with
# their own palette, an odd size).
find /usr/share/doc/cmake-data -name '*.gif' 2>/dev/null | pick image-gif 8
if [[ -x /usr/bin/convert ]]; then
    icons=($(find /usr/share/icons/Adwaita -name '*.png' -path '*/256x256/*' | sort | head -n 4))
    if ((${#icons[@]} > 1)); then
        /usr/bin/convert -delay 40 -loop 0 -dispose background "${icons[@]}" -resize 96x96 "$out/image-gif/frames-of-icons.gif" 2>/dev/null || rm -f "$out/image-gif/frames-of-icons.gif"
    fi
    big="$(find "$out/image-png" -name '*.png' -size +8k | sort | head -n 1)"
    if [[ -n "$big" ]]; then
        /usr/bin/convert "$big" -interlace GIF "$out/image-gif/interlaced-$(basename "$big" .png).gif" 2>/dev/null || true
        /usr/bin/convert "$big" -colors 8 +dither "$out/image-gif/eight-colours-$(basename "$big" .png).gif" 2>/dev/null || true
    fi
fi
if command -v ffmpeg >/dev/null; then
    ffmpeg -v error -nostdin -y -f lavfi -i "testsrc2=size=160x120:rate=8:duration=2" \
        -vf "split[a][b];[a]palettegen=max_colors=64[p];[b][p]paletteuse" "$out/image-gif/film-testsrc2.gif" || rm -f "$out/image-gif/film-testsrc2.gif"
    ffmpeg -v error -nostdin -y -f lavfi -i "mandelbrot=size=33x17:rate=5" -frames:v 6 "$out/image-gif/odd-33x17.gif" || rm -f "$out/image-gif/odd-33x17.gif"
    # Videos in the other containers the player opens.
    # shellcheck disable=SC2046
    {
        media $(pictures 2) $(tone 2) -c:v libx264 -pix_fmt yuv420p -c:a aac "$out/video/testsrc2-h264.mov"
        media $(pictures 2) -c:v libx264 -pix_fmt yuv420p "$out/video/testsrc2-h264.m4v"
        media $(pictures 2) $(tone 2) -c:v mpeg4 -q:v 5 -c:a libmp3lame "$out/video/testsrc2-mpeg4.avi"
        media $(pictures 2) $(tone 2) -c:v libvpx -b:v 200k -c:a libvorbis "$out/video/testsrc2-vp8.webm"
    }
fi
# JSON Lines and property lists of other packaged data: the release tables of
# distro-info (dates), two of GDAL's tables and iso-codes' schemas (nested values).
$python - "$out" <<'EOF'
import csv, datetime, json, os, plistlib, sys
out = sys.argv[1]
def rows(path):
    with open(path, encoding='utf-8', newline='') as fh:
        return [{k: v for k, v in row.items() if k} for row in csv.DictReader(fh)]
def dated(row):
    value = {}
    for key, text in row.items():
        if not text:
            continue
        try:
            value[key] = datetime.datetime.strptime(text, '%Y-%m-%d')
        except ValueError:
            value[key] = text
    return value
def stem(path):
    return os.path.basename(os.path.dirname(path)) + '-' + os.path.splitext(os.path.basename(path))[0]
releases = [p for p in ('/usr/share/distro-info/debian.csv', '/usr/share/distro-info/ubuntu.csv') if os.path.isfile(p)]
gdal = sorted(os.path.join('/usr/share/gdal', f) for f in os.listdir('/usr/share/gdal') if f.endswith('.csv')) if os.path.isdir('/usr/share/gdal') else []
for path in releases + gdal[:2]:
    with open(os.path.join(out, 'jsonl', stem(path) + '.jsonl'), 'w', encoding='utf-8') as fh:
        for row in rows(path)[:2000]:
            fh.write(json.dumps(row, ensure_ascii=False) + '\n')
for n, path in enumerate(releases):
    with open(os.path.join(out, 'plist', stem(path) + '.plist'), 'wb') as fh:
        plistlib.dump({'source': os.path.basename(path), 'releases': [dated(r) for r in rows(path)]}, fh,
                      fmt=plistlib.FMT_BINARY if n % 2 else plistlib.FMT_XML)
schemas = sorted(f for f in os.listdir('/usr/share/iso-codes/json') if f.startswith('schema-'))[:2]
for n, name in enumerate(schemas):
    with open(os.path.join('/usr/share/iso-codes/json', name), encoding='utf-8') as fh:
        data = json.load(fh)
    with open(os.path.join(out, 'plist', name[:-5] + '.plist'), 'wb') as fh:
        plistlib.dump(data, fh, fmt=plistlib.FMT_BINARY if n % 2 else plistlib.FMT_XML)
EOF
# Minified scripts: those Debian ships, and packaged modules minified by the
# esbuild of the framework's own npm packages.
find /usr/share/javascript -name '*.min.js' -size +5k 2>/dev/null | pick source-minified 7 3000000
minifier="$(find "$here/../core/resources/npm/node_modules/@esbuild" -path '*/bin/esbuild' -type f 2>/dev/null | sort | head -n 1)"
if [[ -n "$minifier" ]]; then
    modules="$here/../core/resources/npm/node_modules"
    for f in @codemirror/view @codemirror/state @codemirror/language @lezer/common @lezer/markdown; do
        [[ -f "$modules/$f/dist/index.js" ]] || continue
        name="$(echo "${f#@}" | tr '/' '-').min.js"
        "$minifier" --minify --log-level=error "$modules/$f/dist/index.js" --outfile="$out/source-minified/$name" </dev/null || rm -f "$out/source-minified/$name"
    done
fi
# --- end of the kinds with a viewer.

# Empty kind folders are dropped, so counts show what is really there.
find "$out" -mindepth 1 -maxdepth 1 -type d -empty -delete
echo "$hash" >"$stamp"
for d in "$out"/*/; do printf '%s %s\n' "$(basename "$d")" "$(find "$d" -maxdepth 1 -mindepth 1 | wc -l)"; done
