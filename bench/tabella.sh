# The benchmark scripts' table: sourced by bench.sh and bench_windows.sh.

# min median max of the numbers on standard input.
stats() { sort -g | awk '{v[NR]=$1} END {printf "%.2f %.2f %.2f", v[1], (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2), v[NR]}'; }
median() { stats | awk '{print $2}'; }
row() { printf '%-44s %10s %10s %10s   %s\n' "$@"; }
# a / b to two decimals.
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a/b}'; }
