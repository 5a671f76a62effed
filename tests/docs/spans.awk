# Reads Markdown files and writes one record per line of what the docs check looks at, each
# field separated by a tab, with the file and the line it starts on:
#   SPAN <file> <line> <text>     an inline code span (it may run over a line break)
#   CODE <file> <line> <text>     a line of a fenced block marked sh
#   PRESET <file> <line> <name>   a span right after the word "preset" or "presets"
#   LINK <file> <line> <target>   the target of a link, [text](target)
#   HEAD <file> <anchor>          the anchor a heading gets (GitHub's rule, for ASCII headings)
FNR == 1 { fence = 0; open = 0 }
/^ *```/ {
    if (fence) fence = 0
    else { fence = 1; lang = $0; sub(/^ *```/, "", lang) }
    next
}
fence { if (lang == "sh") print "CODE\t" FILENAME "\t" FNR "\t" $0; next }
/^#+ / {
    a = tolower($0); sub(/^#+ +/, "", a)
    gsub(/[^a-z0-9 _-]/, "", a); gsub(/ /, "-", a)
    print "HEAD\t" FILENAME "\t" a
}
{
    rest = $0; prose = ""
    while ((i = index(rest, "`")) > 0) {
        if (open) {
            print "SPAN\t" FILENAME "\t" start "\t" span substr(rest, 1, i - 1)
            open = 0
        } else {
            before = substr(rest, 1, i - 1)
            prose = prose before
            open = 1; start = FNR; span = ""
            if (before ~ /presets? $/) {
                j = index(substr(rest, i + 1), "`")
                if (j > 0) print "PRESET\t" FILENAME "\t" FNR "\t" substr(rest, i + 1, j - 1)
            }
        }
        rest = substr(rest, i + 1)
    }
    if (open) span = span rest " "; else prose = prose rest
    while (match(prose, /\]\([^) ]+\)/)) {
        print "LINK\t" FILENAME "\t" FNR "\t" substr(prose, RSTART + 2, RLENGTH - 3)
        prose = substr(prose, RSTART + RLENGTH)
    }
}
/^$/ { open = 0 }
