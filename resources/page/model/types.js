// The "type" of an element in the label's document.
export const Type = Object.freeze({
    line: 1,
    ellipse: 2,
    box: 3,
    diamond: 4,
    table: 5,
    picture: 6,
    text: 7,
    paragraph: 8,
    barcode: 9,
    matrix: 10,
    path: 11,
    triangle: 13,
    grid: 14,
});

// The "formatType" of a bound element.
export const Format = Object.freeze({ template: 0, script: 1, items: 2 });

export const isText = (element) => element?.type === Type.text || element?.type === Type.paragraph;
export const isBarcode = (element) => element?.type === Type.barcode || element?.type === Type.matrix;
