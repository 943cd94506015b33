// The month calendar: a 7 × 7 grid, a header row of the locale's short day
// names (Sunday first, given by setDayNames) above the days of one month,
// today selected. Its cells come with the page (build_page.py), and this
// month's days, today selected, with its first script (start.js), which
// alone works out where each day stands: the grid reads the days from its
// cells. The month never changes; the user picks a day of it with the mouse
// or the keys, which move within the grid and never wrap into another row.
const kColumns = 7, kRows = 7;
const kDefaultDayNames = ['Sun', 'Mon', 'Tue', 'Wed', 'Thu', 'Fri', 'Sat'];

export class MonthGrid {
  constructor(table) {
    this.table = table;
    const today = table.querySelector('[aria-selected="true"]');
    this.selectedRow = today.parentElement.rowIndex;
    this.selectedColumn = today.cellIndex;
    table.addEventListener('keydown', (event) => this.onKey(event));
    table.addEventListener('pointerdown', (event) => this.onPointer(event));
    table.addEventListener('pointermove', (event) => {
      if (event.buttons & 1) this.onPointer(event);
    });
  }

  // The day in a cell, 0 for a blank or header cell.
  dayAt(row, column) {
    if (row < 1 || row >= kRows || column < 0 || column >= kColumns) return 0;
    return Number(this.cell(row, column).textContent);
  }

  // The locale's short and long names, Sunday first; the built-in short
  // ones where it gives none. Screen readers read each day with its weekday
  // in full, which style.css puts before the number unseen: the cell's own
  // text stays the number.
  setDayNames(names) {
    this.table.tHead.rows[0].querySelectorAll('th').forEach((cell, column) => {
      const [short, long] = names[column];
      cell.textContent = short || kDefaultDayNames[column];
      cell.abbr = long;
      for (let row = 1; row < kRows; ++row) {
        const day = this.dayAt(row, column);
        if (day) this.cell(row, column).dataset.weekday = long || cell.textContent;
      }
    });
  }

  cell(row, column) { return this.table.tBodies[0].rows[row - 1].cells[column]; }

  show() {
    for (const selected of this.table.querySelectorAll('[aria-selected="true"]')) {
      selected.removeAttribute('aria-selected');
    }
    const cell = this.cell(this.selectedRow, this.selectedColumn);
    cell.setAttribute('aria-selected', 'true');
    this.table.setAttribute('aria-activedescendant', cell.id);
  }

  // Ignored unless the cell holds a day.
  selectCell(row, column) {
    if (this.dayAt(row, column) === 0 || (row === this.selectedRow && column === this.selectedColumn)) return;
    this.selectedRow = row;
    this.selectedColumn = column;
    this.show();
  }

  // The furthest day from the cell in one direction, within its row or column.
  selectFurthestDay(row, column, rowStep, columnStep) {
    let best = [row, column];
    for (let r = row + rowStep, c = column + columnStep;
      r >= 1 && r < kRows && c >= 0 && c < kColumns; r += rowStep, c += columnStep) {
      if (this.dayAt(r, c) !== 0) best = [r, c];
    }
    this.selectCell(...best);
  }

  onKey(event) {
    const row = this.selectedRow, column = this.selectedColumn;
    const moves = {
      ArrowLeft: () => this.selectCell(row, column - 1),
      ArrowRight: () => this.selectCell(row, column + 1),
      ArrowUp: () => this.selectCell(row - 1, column),
      ArrowDown: () => this.selectCell(row + 1, column),
      Home: () => this.selectFurthestDay(row, column, 0, -1),
      End: () => this.selectFurthestDay(row, column, 0, +1),
      PageUp: () => this.selectFurthestDay(row, column, -1, 0),
      PageDown: () => this.selectFurthestDay(row, column, +1, 0),
    };
    const move = moves[event.key];
    if (!move || event.altKey || event.ctrlKey || event.metaKey) return;
    event.preventDefault();
    move();
  }

  onPointer(event) {
    if (event.button > 0) return;
    const cell = event.target.closest('td');
    if (!cell || !this.table.contains(cell)) return;
    this.selectCell(cell.parentElement.rowIndex, cell.cellIndex);
  }
}
