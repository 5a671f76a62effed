#!/usr/bin/env bash
# Checks that what README.md and docs/ name in backticks is in the tree, and that their links
# lead somewhere:
#   - a path (`tests/with-xvfb`, `window/Unit1.*`, `scripts/packages/*.txt`) exists; a bare
#     file name (`layout.h`) is a file of the tree or a name the build gives a file it makes;
#     a build folder (`build-asan/...`) is one that a script or preset makes;
#   - an IFDEMO_* option or variable, and every other ALL_CAPS name (an environment variable,
#     a CMake option), is set or read by the code, the scripts or the CMake files;
#   - a test's name is one ctest knows (in this build, or one the tests' CMake files register);
#   - any other name of the code (`TForm1::handle`, `ifdemo_engine`, `bbStartClick`) is in it
#     (Qt's own names, Q..., are Qt's);
#   - a preset (`--preset asan`, "the preset `asan`") is in CMakePresets.json;
#   - a relative link's file exists, and its #anchor is a heading of that file;
#   - every option() and cache variable IFDEMO_* of the CMake files has its row in
#     docs/building.md's table of options, every other IFDEMO_* name the CMake files set is
#     named there, and every environment variable that a shell script reads (${NAME:-...},
#     ${NAME:+...}, ${NAME} or $NAME, and set by no script) or the code reads as IFDEMO_* has
#     its row in the table of those.
# Comments do not count as the code naming a thing. Each miss is reported as
# <doc>:<line>: <what is missing>. Run by ctest as docs_names; by hand:
#   bash tests/docs/check.sh [SOURCE_DIR [BUILD_DIR]]
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
src=$(cd "${1:-$here/../..}" && pwd)
build=${2:-}
cd "$src"

# Names and paths that README.md or docs/ write in backticks which are in no file of the
# tree, each with what it is (the doc says so too). Keep this short: a name that the tree has is
# checked, not listed here.
declare -A elsewhere=(
  [CI]="set to true by CI; nothing in the tree reads it"
  [GetUserPreferredUILanguages]="Windows' function by which Qt reads the display language"
  [translations/if-demo_de.ts]="the catalogue that docs/translating.md's example makes"
  [tst_language_de]="a test of the copy that tests/third-language makes, with German added"
  [tst_language_pt_BR]="a test of the copy that tests/third-language makes, with Brazil's Portuguese added"
  [dlls/ntdll/unix/process.c]="a file of Wine's source"
  [server/process.c]="a file of Wine's source"
  [set_stdio_fd]="a function of Wine's"
  [exit_group]="Linux's system call that ends a process"
)

# The tree's files: in a git checkout those that git has or would add (not what it ignores,
# such as the build folders), elsewhere all but the build folders. Of them the code's, the
# scripts' and the CMake files' (not the docs, the pictures, the seeds or this check), whose
# words, comments left out, are what the tree names.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files --cached --others --exclude-standard | while read -r f; do
    [ -f "$f" ] && echo "$f"; done | sort)
else
  mapfile -t files < <(find . -path ./.git -prune -o -path './build*' -prune -o -type f -print | sed 's|^\./||' | sort)
fi
mapfile -t code < <(printf '%s\n' "${files[@]}" \
  | grep -vE '^(README\.md|docs/|tests/docs/)|\.(png|bmp|ico)$|/fuzz/corpus/|/reference/')
corpus=$(sed -E -e 's@(^|[[:space:]])//.*$@@' -e 's@(^|[[:space:]])#([[:space:]!].*)?$@@' "${code[@]}")
declare -A word token
while read -r w; do word[$w]=1; done < <(grep -oE '[A-Za-z_][A-Za-z0-9_]*' <<<"$corpus" | sort -u)
# Names with dots and dashes too (ifdemo-first-frame, LICENSE.txt, build-asan), and a -D's
# name without it (-DIFDEMO_SANITIZE=ON).
while read -r t; do token[$t]=1; done < <(grep -oE '[A-Za-z0-9_]+([.-][A-Za-z0-9_]+)*' <<<"$corpus" | sort -u)
while read -r t; do word[$t]=1; done < <(grep -oE -- '-D[A-Z_][A-Z0-9_]*' <<<"$corpus" | cut -c3- | sort -u)
declare -A base
for f in "${files[@]}"; do base[${f##*/}]=1; base[${f%/*}/]=1; done

# The tests: those ctest lists in this build, and those the tests' CMake files register by
# name (a Windows test, or one that this build leaves out); a name built of variables
# (package_${kind}_${function}) stands for every name of that form.
declare -A test
if [ -n "$build" ] && [ -f "$build/CTestTestfile.cmake" ]; then
  while read -r t; do test[$t]=1; done < <(cd "$build" && ctest -N 2>/dev/null | sed -nE 's/^ *Test +#[0-9]+: //p')
fi
test_cmake=$(grep -hE '' $(find tests -name CMakeLists.txt -o -name '*.cmake') | sed -E 's@(^|[[:space:]])#.*$@@')
while read -r t; do test[$t]=1; done < <(grep -oE '(add_test\(NAME|ifdemo_test\() *[A-Za-z0-9_.]+' <<<"$test_cmake" \
  | sed -E 's/.*[( ]//')
# ifdemo_test(<name> ... SCALES 1.5 2 ...) registers <name>_1.5 and <name>_2, and
# ifdemo_test(<name> ... LOCALES default en ...) <name> and <name>_en.
while read -r name runs; do
  for s in $runs; do [ "$s" = default ] && test[$name]=1 || test[${name}_$s]=1; done
done < <(sed -nE 's/.*ifdemo_test\(([A-Za-z0-9_]+) .*(SCALES|LOCALES)(( [A-Za-z0-9.]+)+).*/\1\3/p' <<<"$test_cmake" \
         | sed -E 's/ (LIBS|ENV|SOURCES|ARGS|SCALES|LOCALES|MISSING|XVFB|LARGE_SCREEN|SCREEN|TIMEOUT)( .*)?$//')
mapfile -t test_forms < <(grep -oE '[a-z][a-z0-9_]*(\$\{[a-z_]+\}[a-z0-9_]*)+' <<<"$test_cmake" | sort -u \
  | sed -E 's/\$\{[a-z_]+\}/[A-Za-z0-9_.]+/g')
is_test() {
  [ -n "${test[$1]:-}" ] && return 0
  local form
  for form in "${test_forms[@]}"; do [[ $1 =~ ^${form}$ ]] && return 0; done
  return 1
}

mapfile -t presets < <(sed -nE 's/.*"name": *"([^"]+)".*/\1/p' CMakePresets.json | sort -u)
is_preset() { printf '%s\n' "${presets[@]}" | grep -qxF -- "$1"; }

failures=0
miss() { echo "$1:$2: $3" >&2; failures=$((failures + 1)); }

# A path the doc names: in the tree (a glob where it has *, ... or <...>), a build folder, or
# a path inside the installed tree or outside the checkout, which it does not check.
check_path() { # doc line path
  local doc=$1 line=$2 p=$3
  p=${p#\"}; p=${p%\"}; p=${p#./}
  case $p in
    :/*) return ;; # in the program's resources
  esac
  p=${p%%:*}
  [ -n "${elsewhere[$p]:-}" ] && return
  case $p in
    '' | /* | '~'* | '$'* | http* | share/* | bin/*) return ;; # the system, the installed tree
    ../*) miss "$doc" "$line" "\`$3\` lies outside the repository"; return ;;
  esac
  local first=${p%%/*}
  if [[ $first == build* && $p == */* ]]; then
    [ -n "${token[$first]:-}" ] || miss "$doc" "$line" "build folder \`$first/\` is made by no script or preset"
    return
  fi
  local glob
  glob=$(sed -E 's/<[^>]*>/*/g; s/\.\.\./*/g' <<<"${p%/}")
  if [[ $p == */* ]]; then
    if [ -e "$first" ] || [[ -z ${base[$first/]:-} && -n ${base[${glob##*/}]:-} ]]; then
      compgen -G "$glob" >/dev/null || compgen -G "$glob.in" >/dev/null ||
        miss "$doc" "$line" "no file or folder \`$p\`"
    else # relative to a folder the doc speaks of (random_events/event_driver)
      printf '%s\n' "${files[@]}" | grep -qE "(^|/)$(sed -E 's/[.]/\\./g; s/\*/[^\/]*/g' <<<"$glob")(\.[a-z]+)?$" ||
        miss "$doc" "$line" "no file or folder \`$p\` in the tree"
    fi
  else # a bare file name: a file of the tree, or one the build makes and names
    local name
    for name in "${!base[@]}"; do [[ $name == $glob || $name == $glob.in ]] && return; done
    [ -n "${token[$p]:-}" ] || miss "$doc" "$line" "no file \`$p\` in the tree"
  fi
}

last_test="" # the last test's name, as doc:line:name: `tst_hidpi_1.5`, `_2` is tst_hidpi_2
check_name() { # doc line name: an ALL_CAPS name, a test's name or a name of the code
  local doc=$1 line=$2 n=$3
  [ -n "${elsewhere[$n]:-}" ] && return
  if [[ $n =~ ^_[A-Za-z0-9.]+$ && $last_test == "$doc:$line:"* ]]; then
    local previous=${last_test#"$doc:$line:"}
    n=${previous%_*}$n
  fi
  if [[ $n =~ ^[A-Z][A-Z0-9_]*[A-Z0-9]$ ]]; then
    [ -n "${word[$n]:-}" ] && return
    miss "$doc" "$line" "\`$n\` is set or read nowhere in the tree"
  elif [[ $n =~ ^[A-Z][A-Z0-9_]*_$ ]]; then # a family: IFDEMO_TOOL_<program>, WINEQT_*
    grep -qE "(^|[^A-Za-z0-9_])$n" <<<"$corpus" || miss "$doc" "$line" "no name \`$n...\` in the tree"
  elif [[ $n =~ ^[a-z][a-z0-9_]*_$ ]]; then # a family of tests: packaging_*
    printf '%s\n' "${!test[@]}" "${test_forms[@]}" | grep -q "^$n" || miss "$doc" "$line" "no test \`$n*\` in the tree"
  elif [[ $n =~ ^[a-z][a-z0-9]*(_[A-Za-z0-9.]+)+$ ]]; then
    last_test=$doc:$line:$n
    is_test "$n" || [ -n "${word[$n]:-}" ] || miss "$doc" "$line" "no test or name \`$n\` in the tree"
  else
    local part
    for part in ${n//::/ }; do
      [ -n "${word[$part]:-}" ] || miss "$doc" "$line" "no name \`$part\` in the tree"
    done
  fi
}

# The words of a command (a span with blanks, a line of a shell block).
check_command() { # doc line text
  local doc=$1 line=$2 prev="" t
  read -r -a words <<<"$3"
  for t in "${words[@]}"; do
    t=${t#[\'\"(]}; t=${t%[\'\")]}
    if [ "$prev" = --preset ]; then
      is_preset "$t" || miss "$doc" "$line" "no preset \`$t\` in CMakePresets.json"
    elif [[ $t =~ ^-D([A-Z_][A-Z0-9_]*)= || $t =~ ^([A-Z][A-Z0-9_]*[A-Z0-9])= ]]; then
      check_name "$doc" "$line" "${BASH_REMATCH[1]}"
    elif [[ $t =~ ^\^?(tst_[a-z0-9_.]+)\$?$ ]]; then
      check_name "$doc" "$line" "${BASH_REMATCH[1]}"
    elif [[ $t == */* && $t != -* && $t != *=* && $t != *'*'*'*'* ]]; then
      check_path "$doc" "$line" "$t"
    fi
    prev=$t
  done
}

check_span() { # doc line span
  local doc=$1 line=$2 s=$3
  s=${s# }; s=${s% }
  if [[ $s == *' '* ]]; then
    check_command "$doc" "$line" "$s"
    return
  fi
  if [[ $s == */* ]]; then
    check_path "$doc" "$line" "$s"
    return
  fi
  s=${s%=*}; s=${s#\$}; s=${s#\{}; s=${s%\}}
  local name=${s%%[(<[*]*}
  if [[ $s =~ ^[A-Za-z0-9_.@-]+\.(h|cpp|sh|cmake|md|py|json|txt|in|supp|rc|svg|png|bmp|xml|desktop|wxs|\*)$ ]]; then
    check_path "$doc" "$line" "$s"
  elif [[ $s =~ ^Q[A-Z] ]]; then
    return # Qt's own names
  elif [[ $s =~ ^[a-z][a-z0-9]*(_[A-Za-z0-9.]+)+$ ]]; then
    check_name "$doc" "$line" "$s" # a test's name, maybe with a dot (tst_hidpi_1.5)
  elif [[ $s =~ ^[A-Za-z_][A-Za-z0-9_]*(::[A-Za-z_][A-Za-z0-9_]*)*(\(.*\)|\[.*\]|<[a-z]+>|\*)?$ && ( $name == *[_:]* || $name =~ [a-z][A-Z] || $name =~ ^[A-Z][A-Z0-9_]+$ ) ]]; then
    check_name "$doc" "$line" "$name"
  fi
}

check_link() { # doc line target
  local doc=$1 line=$2 target=$3
  case $target in http://* | https://* | mailto:*) return ;; esac
  local file=${target%%#*} anchor=""
  [[ $target == *'#'* ]] && anchor=${target#*#}
  local path=$doc
  [ -n "$file" ] && path=$(dirname "$doc")/$file
  if [ ! -e "$path" ]; then
    miss "$doc" "$line" "link to a missing file: $target"
  elif [ -n "$anchor" ] && [[ $path == *.md ]] &&
       ! grep -qxF "HEAD	$(realpath --relative-to=. "$path")	$anchor" <<<"$records"; then
    miss "$doc" "$line" "link to a missing heading: $target"
  fi
}

docs=(README.md docs/*.md)
records=$(awk -f "$here/spans.awk" "${docs[@]}") || exit 2
while IFS=$'\t' read -r kind doc line text; do
  case $kind in
    SPAN) check_span "$doc" "$line" "$text" ;;
    CODE) check_command "$doc" "$line" "$text" ;;
    PRESET) is_preset "$text" || miss "$doc" "$line" "no preset \`$text\` in CMakePresets.json" ;;
    LINK) check_link "$doc" "$line" "$text" ;;
  esac
done <<<"$records"

# And the other way round: every option and cache variable of the build is in building.md's
# table of options.
while IFS=: read -r file line name; do
  grep -qE "^\| \`$name\` \|" docs/building.md ||
    miss "$file" "$line" "option \`$name\` is not in docs/building.md's table of options"
done < <(grep -nE '^ *(option\(IFDEMO_|set\(IFDEMO_[A-Z0-9_]+ .*CACHE)' "${code[@]}" \
         | sed -nE 's/^([^:]+):([0-9]+): *(option|set)\((IFDEMO_[A-Z0-9_]+).*/\1:\2:\4/p')

# So is every environment variable that a script reads, in its table of environment variables:
# in a shell script an ALL_CAPS name read as ${NAME:-...}, ${NAME:+...}, ${NAME} or $NAME that
# no script of the tree sets (one script's variable for another it starts or sources is not
# the user's; the shell's own, PATH, HOME and such, are left out); and every IFDEMO_* one that
# the code reads. A row may name several (| `LANGUAGE`, `LC_ALL`, ... |).
in_table() { grep -qE "^\| (\`[^|]*\`, )?\`$1\`(, \`[^|]*)? \|" docs/building.md; }
shell_own=" PWD OLDPWD HOME PATH SECONDS PIPESTATUS BASH_REMATCH BASH_SOURCE RANDOM UID EUID IFS LINENO FUNCNAME HOSTNAME USER SHELL TERM OPTARG OPTIND "
mapfile -t shells < <(for f in "${code[@]}"; do head -n1 "$f" | grep -qE '^#!.*[/ ](ba)?sh( |$)' && echo "$f"; done)
declare -A set_by_scripts=()
while read -r n; do set_by_scripts[$n]=1; done < <(sed -E 's@(^|[[:space:]])#([[:space:]!].*)?$@@' "${shells[@]}" \
  | grep -oE '(^|[^A-Za-z0-9_$])(export |local |declare -[a-zA-Z]+ |readonly )?[A-Z][A-Z0-9_]*(\[[^]]*\])?\+?=|\bfor [A-Z][A-Z0-9_]* in|\bread (-[a-z]+ )*([A-Za-z_]+ )*[A-Z][A-Z0-9_]*' \
  | grep -oE '[A-Z][A-Z0-9_]*(\[[^]]*\])?\+?=$|[A-Z][A-Z0-9_]*( in)?$' | sed -E 's/(\[.*\])?\+?=$//; s/ in$//' | sort -u)
while IFS=: read -r file line name; do
  in_table "$name" ||
    miss "$file" "$line" "environment variable \`$name\` is not in docs/building.md's table of them"
done < <(
  for f in "${shells[@]}"; do
    sed -E 's@(^|[[:space:]])#([[:space:]!].*)?$@@' "$f" | grep -noE '\$\{?[A-Z][A-Z0-9_]*([^A-Za-z0-9_{]|$)' \
      | sed -E 's/[$][{]?([A-Z][A-Z0-9_]*).*$/\1/' | while IFS=: read -r line name; do
      [[ -z ${set_by_scripts[$name]:-} && $shell_own != *" $name "* ]] && echo "$f:$line:$name"
    done
    # Read with a default or an alternative, it is read whoever else sets it.
    sed -E 's@(^|[[:space:]])#([[:space:]!].*)?$@@' "$f" | grep -noE '\$\{[A-Z][A-Z0-9_]*:[-+]' \
      | sed -E "s|^([0-9]+):[$][{]([A-Z0-9_]+):.$|$f:\\1:\\2|"
  done | sort -u -t: -k3,3
  grep -noE '(qEnvironmentVariable[A-Za-z]*|qgetenv|getenv)\("IFDEMO_[A-Z0-9_]+"' "${code[@]}" \
    | sed -E 's/[a-zA-Z]+[(]"([A-Z0-9_]+)"$/\1/' | sort -u -t: -k3,3)

# And every IFDEMO_* name that the CMake files set is in docs/building.md: an option, a cache
# variable, or one of the build's own that it lists.
while IFS=: read -r file line name; do
  grep -qF "\`$name\`" docs/building.md ||
    miss "$file" "$line" "the build's \`$name\` is not in docs/building.md"
done < <(grep -noE '^ *(set|option|list\([A-Z]+|find_program|configure_file)\((CPACK_)?IFDEMO_[A-Z0-9_]+|OUTPUT_VARIABLE (CPACK_)?IFDEMO_[A-Z0-9_]+' \
           $(printf '%s\n' "${code[@]}" | grep -E '(^|/)CMakeLists\.txt$|\.cmake$') \
         | sed -E 's/^([^:]+):([0-9]+):.*[( ]((CPACK_)?IFDEMO_[A-Z0-9_]+)$/\1:\2:\3/' | sort -u -t: -k3,3)

if ((failures)); then
  echo "docs: $failures name(s), link(s) or option(s) above do not match the tree" >&2
  exit 1
fi
echo "docs: every name and link of ${#docs[@]} docs is in the tree"
