// Makes the share link's QR code away from the page: on a slow phone it
// takes long enough to hold up the frame that shows a new world.
import { qrSvg } from './qr.js';

onmessage = ({ data: { link, alt } }) => postMessage({ link, svg: qrSvg(link, alt) });
