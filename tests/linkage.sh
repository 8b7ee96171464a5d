#!/usr/bin/env bash
# linkage.sh MODULE: the module exports its four symbols, needs no C++ runtime, and constructs nothing when loaded.
set -euo pipefail
export LC_ALL=C
module=$1

expect() {
  [[ $2 == "$3" ]] || { printf '%s:\n  expected: %s\n  found:    %s\n' "$1" "$3" "$2" && exit 1; }
}

symbols=$(readelf --wide --dyn-syms "$module")
entry=ruvuzidoz_skel_handle_invoke
expect exports "$(awk '$5 ~ /GLOBAL|WEAK/ && $7 != "UND" { print $8 }' <<<"$symbols" | sort | xargs)" \
  "$entry ${entry}_ridl_version ${entry}_uri ruvuzidoz_slim"
expect "heap and C++ imports" "$(awk '$7 == "UND" && $8 ~ /^(_Z|(m|c|re)alloc|free)/ { print $8 }' <<<"$symbols")" ""

dynamic=$(readelf --dynamic "$module")
expect libraries "$(sed -n 's/.*NEEDED.*\[\(.*\)\]/\1/p' <<<"$dynamic" | grep -vE '^(libgcc_s|ld-)' | sort | xargs)" \
  "libc.so.6 rizurororazuzez.so"
expect "run path" "$(sed -n 's/.*R.*PATH.*\[\(.*\)\]/\1/p' <<<"$dynamic")" '$ORIGIN'
expect constructors "$(readelf --wide --syms "$module" | grep _GLOBAL__sub_I || true)" ""
