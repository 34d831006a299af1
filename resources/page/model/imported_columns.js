// The columns of rows from a spreadsheet, matched to the label's fields.

// A heading typed by hand often differs from its field in letter case or in spaces around it.
const folded = (name) => name.trim().toLowerCase();

// Gives { rows, missing }: the rows with each column renamed to the one field it stands for, and the fields that no
// column fills. A column of a field's exact name keeps it; one that could stand for two fields stands for neither.
export function matchColumns(rows, fields) {
    const headings = [...new Set(rows.flatMap((row) => [...row.keys()]))];
    const filled = new Set(headings.filter((heading) => fields.includes(heading)));
    const renamed = new Map();
    for (const heading of headings.filter((each) => !filled.has(each))) {
        const matches = fields.filter((field) => !filled.has(field) && folded(field) === folded(heading));
        if (matches.length !== 1) continue;
        renamed.set(heading, matches[0]);
        filled.add(matches[0]);
    }
    const rename = (row) => new Map([...row].map(([heading, text]) => [renamed.get(heading) ?? heading, text]));
    return { rows: renamed.size > 0 ? rows.map(rename) : rows, missing: fields.filter((field) => !filled.has(field)) };
}
