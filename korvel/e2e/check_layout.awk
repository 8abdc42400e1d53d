# Checks a block layout as the screen shows it against the relationship chart
# shown before it: every department has its block count and is one connected
# piece, and the score under the layout is the sum over pairs of code value
# times the blocks between their nearest blocks.
# Usage: awk -v n=N -v blocks="b1 b2 ..." -f check_layout.awk chart.txt layout.txt
function fail(msg) { print "layout check: " msg > "/dev/stderr"; bad = 1; exit 1 }
function abs(x) { return x < 0 ? -x : x }
BEGIN { split("A 4 E 3 I 2 O 1 U 0 X -1", kv, " "); for (k = 1; k < 12; k += 2) value[kv[k]] = kv[k + 1] }
FNR == 1 { file++ }
file == 1 { chart[FNR] = $0 }
file == 2 { screen[FNR] = $0 }
END {
  if (bad) exit 1
  split(blocks, want, " ")
  for (i = 1; i <= n; i++)
    for (j = 1; j <= n; j++) {
      if (i == j) continue
      code = substr(chart[i + 2], 3 * j + 3, 1)
      if (!(code in value)) fail("chart cell " i "," j " holds '" code "'")
      rel[i, j] = value[code]
    }
  for (r = 1; r <= 16; r++)
    for (c = 1; c <= 38; c++) {
      cell = substr(screen[r + 3], 2 * c + 3, 2)
      gsub(/ /, "", cell)
      grid[r, c] = cell == "" ? 0 : cell + 0
      d = grid[r, c]
      if (d < 0 || d > n) fail("block " r "," c " shows '" cell "'")
      if (d > 0) { count[d]++; br[d, count[d]] = r; bc[d, count[d]] = c }
    }
  for (d = 1; d <= n; d++) {
    if (count[d] != want[d]) fail("department " d " has " count[d] " blocks, not " want[d])
    # One piece: a flood fill from its first block reaches all of them.
    delete seen; delete stack
    top = 1; stack[1] = br[d, 1] SUBSEP bc[d, 1]; seen[stack[1]] = 1; reached = 0
    while (top > 0) {
      split(stack[top--], rc, SUBSEP); reached++
      for (k = 1; k <= 4; k++) {
        r2 = rc[1] + (k == 1) - (k == 2); c2 = rc[2] + (k == 3) - (k == 4)
        if (grid[r2, c2] == d && !((r2, c2) in seen)) { seen[r2, c2] = 1; stack[++top] = r2 SUBSEP c2 }
      }
    }
    if (reached != want[d]) fail("department " d " is in more than one piece")
  }
  score = 0
  for (i = 1; i < n; i++)
    for (j = i + 1; j <= n; j++) {
      gap = 999
      for (a = 1; a <= count[i]; a++)
        for (b = 1; b <= count[j]; b++) {
          dist = abs(br[i, a] - br[j, b]) + abs(bc[i, a] - bc[j, b]) - 1
          if (dist < gap) gap = dist
        }
      score += rel[i, j] * gap
    }
  shown = ""
  for (r = 20; r <= 25; r++)
    if (match(screen[r], /LAYOUT = *-?[0-9]+/)) { shown = substr(screen[r], RSTART, RLENGTH); sub(/LAYOUT = */, "", shown) }
  if (shown == "") fail("no score under the layout")
  if (shown + 0 != score) fail("the score shown is " shown ", the layout's is " score)
  print "layout check: " n " departments, score " score
}
