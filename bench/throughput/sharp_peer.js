// node sharp_peer.js IN_FLIGHT OUT_DIR PHOTO...
//
// The work Lumivo does per photo, done with sharp: a 700 x 550 picture and a 150 x 150 thumbnail,
// both fitted inside their box with the aspect kept, turned upright by the EXIF orientation and
// written as JPEG at quality 80. IN_FLIGHT photos are worked on at once; sharp.concurrency(1)
// keeps each of them on one libvips thread, so IN_FLIGHT is also the number of busy cores.
// Exit status 1 when a photo failed (its name and the reason on standard error), 2 on bad usage.
'use strict';

const path = require('path');
const sharp = require('sharp');

const [inFlightArg, outDir, ...photos] = process.argv.slice(2);
const inFlight = Number.parseInt(inFlightArg, 10);
if (!(inFlight >= 1) || !outDir || photos.length === 0) {
  process.stderr.write('usage: node sharp_peer.js IN_FLIGHT OUT_DIR PHOTO...\n');
  process.exit(2);
}

sharp.concurrency(1);

const sizes = [
  { suffix: '_700.jpg', width: 700, height: 550 },
  { suffix: '_150.jpg', width: 150, height: 150 },
];

async function makeBoth(photo) {
  const stem = path.join(outDir, path.basename(photo, path.extname(photo)));
  for (const size of sizes) {
    await sharp(photo)
      .rotate()
      .resize(size.width, size.height, { fit: 'inside' })
      .jpeg({ quality: 80 })
      .toFile(stem + size.suffix);
  }
}

async function main() {
  let next = 0;
  let failed = false;
  async function lane() {
    while (next < photos.length) {
      const photo = photos[next++];
      try {
        await makeBoth(photo);
      } catch (err) {
        failed = true;
        process.stderr.write(`${photo}: ${err.message}\n`);
      }
    }
  }
  await Promise.all(Array.from({ length: Math.min(inFlight, photos.length) }, lane));
  process.exit(failed ? 1 : 0);
}

main();
