# Counts the empty blocks of a block layout as the screen shows it that no
# path through empty blocks (up, down, left, right) joins to the border of
# its frame of `rows` by `cols` blocks.
# Usage: awk -v rows=R -v cols=C -f enclosed_empty.awk layout.txt
{ screen[NR] = $0 }
END {
  top = 0
  for (r = 1; r <= rows; r++)
    for (c = 1; c <= cols; c++) {
      cell = substr(screen[r + 3], 2 * c + 3, 2)
      empty[r, c] = cell == "  " || cell == ""
      if (empty[r, c]) total++
      if (empty[r, c] && (r == 1 || r == rows || c == 1 || c == cols)) { open[r, c] = 1; stack[++top] = r SUBSEP c }
    }
  while (top > 0) {
    split(stack[top--], rc, SUBSEP)
    for (k = 1; k <= 4; k++) {
      r2 = rc[1] + (k == 1) - (k == 2); c2 = rc[2] + (k == 3) - (k == 4)
      if (empty[r2, c2] && !((r2, c2) in open)) { open[r2, c2] = 1; stack[++top] = r2 SUBSEP c2 }
    }
  }
  reached = 0
  for (key in open) reached++
  print total - reached
}
