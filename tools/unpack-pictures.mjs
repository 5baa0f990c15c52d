// Writes each picture of the set as an SVG file of its own, so that the game reads only those it shows.
// Usage: node unpack-pictures.mjs ICONS_JSON FOLDER
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";

const [source, folder] = process.argv.slice(2);
const set = JSON.parse(readFileSync(source, "utf8"));

mkdirSync(folder, { recursive: true });
for (const [name, { body }] of Object.entries(set.icons)) {
  if (name.includes("skin-tone")) {
    continue;
  }
  const svg = `<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ${set.width} ${set.height}">${body}</svg>\n`;
  writeFileSync(join(folder, `${name}.svg`), svg);
}
