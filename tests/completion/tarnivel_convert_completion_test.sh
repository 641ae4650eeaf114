#!/usr/bin/env bash
# tarnivel_convert_completion_test.sh COMPLETION_FILE TARNIVEL_CONVERT: Tab completion of
# tarnivel-convert for a table of command lines, once in a plain bash and once with
# bash-completion's helpers loaded, and its options against those --help names.
set -uo pipefail
completion=$(realpath "$1")
program=$(realpath "$2")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit 1
mkdir -p site/sub out
touch site/a.html page.html 'my page.htm' list.txt

# Each case: the words after the program's name as bash splits them (the last one is completed;
# '=' is a word of its own, unless COMP_WORDBREAKS lacks it), then the replies expected, sorted
# and joined by commas.
cases=(
    "--la|--layout"
    "--layout ''|lines,readable"
    "--layout r|readable"
    "--layout =|lines,readable"
    "--layout = re|readable"
    "--layout=re|--layout=readable"
    "--encoding ''|gb18030,gbk,utf-8"
    "-q --encoding = gb|gb18030,gbk"
    "--enc|--encoding"
    "--files|--files-from"
    "--files-from ''|list.txt,my page.htm,out,page.html,site"
    "--files-from l|list.txt"
    "-o ''|out,site"
    "-o s|site"
    "-w ''|"
    "-j 2 -q ''|list.txt,my page.htm,out,page.html,site"
    "--tree site/|site/a.html,site/sub"
    "my|my page.htm"
    "-- --l|"
    "-q -- p|page.html"
    "--stdout|--stdout"
)

# run_cases: prints one line per case that went wrong.
run_cases() {
    local entry words expected got
    for entry in "${cases[@]}"; do
        eval "words=(tarnivel-convert ${entry%%|*})"
        expected=${entry#*|}
        COMP_WORDS=("${words[@]}")
        COMP_CWORD=$((${#words[@]} - 1))
        COMP_LINE="${words[*]}"
        COMP_POINT=${#COMP_LINE}
        COMPREPLY=()
        _tarnivel_convert tarnivel-convert "${words[COMP_CWORD]}" "${words[COMP_CWORD - 1]}"
        got=$(printf '%s\n' "${COMPREPLY[@]}" | sed '/^$/d' | LC_ALL=C sort | paste -sd, -)
        [[ $got == "$expected" ]] || echo "  ${entry%%|*}: got '$got', want '$expected'"
    done
}

status=0
helpers=/usr/share/bash-completion/bash_completion
for mode in plain helpers; do
    if [[ $mode == helpers && ! -f $helpers ]]; then
        echo "skipped with helpers: $helpers is not installed"
        continue
    fi
    failures=$(bash --norc --noprofile -c '
        set -u
        shopt -s extglob progcomp
        if [[ $1 == helpers ]]; then
            . "$2"
            declare -F _filedir >/dev/null || echo "no _filedir in $2"
        fi
        . "$3"
        '"$(declare -p cases); $(declare -f run_cases)"'
        run_cases' _ "$mode" "$helpers" "$completion" 2>&1)
    if [[ -n $failures ]]; then
        echo "FAIL ($mode):"
        echo "$failures"
        status=1
    fi
done

# Every option --help names is offered, and nothing else.
options=$("$program" --help | sed -n 's/^  \(-[-a-z0-9]*\).*/\1/p' | LC_ALL=C sort | paste -sd, -)
offered=$(bash --norc --noprofile -c '
    . "$1"
    COMP_WORDS=(tarnivel-convert -); COMP_CWORD=1
    _tarnivel_convert
    printf "%s\n" "${COMPREPLY[@]}"' _ "$completion" | LC_ALL=C sort | paste -sd, -)
if [[ $options != "$offered" ]]; then
    echo "FAIL: --help names $options; completion offers $offered"
    status=1
fi
exit $status
