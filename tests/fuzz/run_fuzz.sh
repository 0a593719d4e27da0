#!/bin/sh
# run_fuzz.sh FOUND TARGET SEEDS [libFuzzer flags...]
# Runs a fuzz target over its seeds, writing new inputs and any crash into FOUND, which starts
# empty so that every run is the same.
found=$1 target=$2 seeds=$3
shift 3
rm -rf "$found"
mkdir -p "$found"
exec "$target" -artifact_prefix="$found/" "$@" "$found" "$seeds"
