#!/usr/bin/env bash
# Makes the Debian package of a build, unpacks it into a folder as dpkg would install it, and
# runs the installed programs from there: suitedb creates a demo database and the host runs a
# headless script on it with the plug-in installed beside it. The package names the maintainer
# the build was configured with.
# Usage: package_test.sh BUILD_DIR WORK_DIR MAINTAINER
set -euo pipefail
build=$1 work=$2 maintainer=$3
rm -rf "$work"
mkdir -p "$work/root"

fail() { echo "package test: $*" >&2; exit 1; }
expect_output() {  # expect_output TEXT COMMAND...: the command succeeds and prints TEXT
  local expected=$1; shift
  local output
  output=$("$@" 2>&1) || fail "$* failed: $output"
  [[ "$output" == *"$expected"* ]] || fail "$* printed \"$output\", not \"$expected\""
}

(cd "$build" && cpack -G DEB -B "$work/cpack") >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log"; fail "cpack failed"; }
debs=("$work"/cpack/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made no single .deb: ${debs[*]}"
deb=${debs[0]}
[[ "$(basename "$deb")" == zavro-parametros-venda_1.0.0_*.deb ]] || fail "unexpected package name $(basename "$deb")"

[ "$(dpkg-deb -f "$deb" Maintainer)" == "$maintainer" ] ||
  fail "the package's maintainer is \"$(dpkg-deb -f "$deb" Maintainer)\", not \"$maintainer\""

contents=$(dpkg-deb -c "$deb")
for file in ./usr/bin/suitedb ./usr/bin/zavro-host ./usr/lib/zavro/libparametros_venda.so; do
  [[ "$contents" == *" $file"* ]] || fail "the package does not install $file"
done
dpkg-deb -x "$deb" "$work/root"
bin="$work/root/usr/bin"

expect_output "suitedb 1.0.0" "$bin/suitedb" --version
expect_output "zavro-host 1.0.0" "$bin/zavro-host" --version
expect_output "(default: $work/root/usr/lib/zavro/libparametros_venda.so)" "$bin/zavro-host" --help

export SUITEDB_PASSWORD=Senha-do-pacote1 SUITEDB_ROLE_PASSWORD=PACOTE0ROLE0PASSWORD012345678
expect_output "Created $work/demo.db with the demo company group." "$bin/suitedb" init "$work/demo.db" --demo

cat >"$work/open-close.zs" <<'SCRIPT'
expect-form TF_ParametrosVenda
expect F_ParametrosVenda caption "Parâmetros Módulo de Vendas"
close
SCRIPT
export ZAVRO_PASSWORD=$SUITEDB_PASSWORD ZAVRO_ROLE_PASSWORD=$SUITEDB_ROLE_PASSWORD
expect_output "script succeeded" "$bin/zavro-host" --database="$work/demo.db" --user=GERENTE --company=1 \
  --script="$work/open-close.zs"
echo "package test: $(basename "$deb") installs suitedb, zavro-host and the plug-in; they run"
