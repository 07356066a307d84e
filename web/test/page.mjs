// Drives Zelmora's page in headless Chromium as a student would: mouse clicks and key presses sent
// through the DevTools protocol, never calls into the program. It checks the splash and the menu,
// each tool in its own window, the Pi panel, the About box and the manual, two windows at once,
// the close question, and a start without a network from the service worker's copy; and measures
// the time to the splash and to the menu, the bytes a first and a second visit transfer, and the
// memory the page holds.
//
// Usage: node page.mjs FOLDER-OR-URL OUTPUT-FOLDER
//   FOLDER-OR-URL  the page folder (build-web/zelmora-web-VERSION/), which this test serves itself
//                  with web/serve.py on a free port of 127.0.0.1 and stops for the offline start;
//                  or the address of a server already serving it, whose network the test then cuts
//                  in the browser instead (page.setOfflineMode).
//   OUTPUT-FOLDER  where the screenshots go, one per step, and menu-accessibility.txt.
// Environment: CHROMIUM (default /usr/bin/chromium), PYTHON (default /usr/bin/python3),
//   ZELMORA_TIMEOUT_SCALE (default 1: multiplies every deadline, for a slow machine).
//
// How controls are found. Qt paints every window into a canvas of its own; the page's DOM has no
// controls to click. Once Qt's hidden "Enable Screen Reader" button is pressed, Qt lays an element
// under every control, exactly where the control is painted, with the control's role and its
// accessible name as the element's text. The test finds controls by role and name in Chromium's
// accessibility tree (Accessibility.getFullAXTree), takes their boxes from DOM.getBoxModel and
// clicks the middle of the box, which the canvas above receives as a real click. Chromium names a
// button by that text but not a box, an option or a check box: for those the name is the element's
// text, read from the DOM (DOM.getDocument through Qt's shadow root). Qt then replaces a box's
// name with its text as soon as the text changes, so a box is found before anything is typed in
// it, and what a box shows is read as a student would take it: Ctrl+A, Ctrl+C and the clipboard.
// The windows themselves (titles, frames, close buttons, which window is in front) are DOM
// elements that Qt draws around each canvas and keeps out of the accessibility tree: those are
// found in Qt's shadow DOM by their classes. Only two clicks go by position: the title bar's
// close button (the last button of Qt's title bar element), and, for a window without a title
// bar on the page, a corner of its client area to bring it to the front. What neither exposes
// (the splash, which has no controls) is checked by the pixels of a screenshot, and the times of
// the first paints by the pixels of Qt's canvases.

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import { spawn } from 'node:child_process';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const [target, outDir] = process.argv.slice(2);
if (!target || !outDir) {
    console.error('usage: node page.mjs FOLDER-OR-URL OUTPUT-FOLDER');
    process.exit(2);
}
const scale = Number(process.env.ZELMORA_TIMEOUT_SCALE || 1);
const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';
const PYTHON = process.env.PYTHON || '/usr/bin/python3';
const here = path.dirname(fileURLToPath(import.meta.url));
fs.mkdirSync(outDir, { recursive: true });

// Deadlines, in milliseconds before scaling. The first start compiles 15 to 22 MB of WebAssembly,
// which takes a few seconds on a fast machine and much longer on a loaded one.
const LOAD = 180_000 * scale;
const STEP = 20_000 * scale;
const SHORT = 5_000 * scale;

// ---------------------------------------------------------------------------------------------
// Results: one line per step, and a total.

let passed = 0;
let failed = 0;
let shotNumber = 0;

function ok(text) {
    passed += 1;
    console.log(`ok: ${text}`);
}

function fail(text) {
    failed += 1;
    console.log(`FAIL: ${text}`);
}

function metric(name, value, unit) {
    console.log(`metric: ${name} ${value} ${unit}`);
}

// Runs one step: its own failure (an error or a deadline) is reported and the test goes on with
// the next, which may then fail for want of what this one should have left.
async function step(name, body) {
    try {
        const detail = await body();
        ok(detail ? `${name}: ${detail}` : name);
        return true;
    } catch (error) {
        fail(`${name}: ${error && error.message ? error.message : error}`);
        return false;
    } finally {
        await shot(name).catch(() => {});
    }
}

let page;

async function shot(name) {
    shotNumber += 1;
    const file = path.join(outDir,
        `${String(shotNumber).padStart(2, '0')}-${name.replace(/[^a-zA-Z0-9]+/g, '-').replace(/^-|-$/g, '').slice(0, 60)}.png`);
    await page.screenshot({ path: file });
    return file;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Polls a condition until it gives a value other than undefined, null or false, or the deadline
// passes; the error names what was waited for and the last thing seen.
async function until(what, condition, timeout = STEP, interval = 100) {
    const end = Date.now() + timeout;
    let last;
    for (;;) {
        try {
            const value = await condition();
            if (value !== undefined && value !== null && value !== false) {
                return value;
            }
        } catch (error) {
            last = error;
        }
        if (Date.now() > end) {
            throw new Error(`no ${what} after ${Math.round(timeout / 1000)} s` +
                            (last ? ` (${last.message || last})` : ''));
        }
        await sleep(interval);
    }
}

// ---------------------------------------------------------------------------------------------
// The server: this test's own, when it is given a folder.

let server;

async function startServer(folder) {
    const child = spawn(PYTHON, [path.join(here, '..', 'serve.py'), '--port', '0', '--gzip', folder],
                        { stdio: ['ignore', 'pipe', 'pipe'] });
    child.stderr.on('data', () => {});
    const url = await new Promise((resolve, reject) => {
        let text = '';
        const timer = setTimeout(() => reject(new Error('serve.py said nothing')), 10_000);
        child.stdout.on('data', (data) => {
            text += data;
            const found = /Zelmora: (http:\/\/127\.0\.0\.1:\d+\/)/.exec(text);
            if (found) {
                clearTimeout(timer);
                resolve(found[1]);
            }
        });
        child.on('exit', (code) => reject(new Error(`serve.py ended with ${code}`)));
    });
    server = child;
    // The first answer compressed on the fly takes the server a while; asked once here, so that
    // the timings measure the page and not the server's first compression.
    for (const file of ['zelmora.wasm', 'zelmora.js']) {
        await fetch(url + file, { headers: { 'Accept-Encoding': 'gzip' } }).then((r) => r.arrayBuffer());
    }
    return url;
}

function stopServer() {
    if (server) {
        server.kill('SIGTERM');
        server = undefined;
    }
}

// ---------------------------------------------------------------------------------------------
// Pixels of a screenshot: Chromium writes 8-bit RGB or RGBA PNG without interlacing.

function decodePng(buffer) {
    let offset = 8;
    let width = 0, height = 0, channels = 0;
    const data = [];
    while (offset < buffer.length) {
        const length = buffer.readUInt32BE(offset);
        const type = buffer.toString('latin1', offset + 4, offset + 8);
        const chunk = buffer.subarray(offset + 8, offset + 8 + length);
        if (type === 'IHDR') {
            width = chunk.readUInt32BE(0);
            height = chunk.readUInt32BE(4);
            const depth = chunk[8], colour = chunk[9], interlace = chunk[12];
            channels = { 2: 3, 6: 4 }[colour];
            if (depth !== 8 || !channels || interlace !== 0) {
                throw new Error(`PNG of a kind not read here (depth ${depth}, colour ${colour})`);
            }
        } else if (type === 'IDAT') {
            data.push(chunk);
        }
        offset += 12 + length;
    }
    const raw = zlib.inflateSync(Buffer.concat(data));
    const stride = width * channels;
    const pixels = Buffer.alloc(width * height * 3);
    let previous = Buffer.alloc(stride);
    for (let y = 0; y < height; ++y) {
        const filter = raw[y * (stride + 1)];
        const line = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
        for (let i = 0; i < stride; ++i) {
            const a = i >= channels ? line[i - channels] : 0;
            const b = previous[i];
            const c = i >= channels ? previous[i - channels] : 0;
            let add = 0;
            if (filter === 1) add = a;
            else if (filter === 2) add = b;
            else if (filter === 3) add = (a + b) >> 1;
            else if (filter === 4) {
                const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
                add = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
            }
            line[i] = (line[i] + add) & 255;
        }
        for (let x = 0; x < width; ++x) {
            line.copy(pixels, (y * width + x) * 3, x * channels, x * channels + 3);
        }
        previous = line;
    }
    return { width, height, pixels };
}

// How many pixels of the screenshot are near the colour (within a tolerance on each channel).
async function countColour([r, g, b], tolerance = 24) {
    const { pixels } = decodePng(await page.screenshot({ type: 'png' }));
    let count = 0;
    for (let i = 0; i < pixels.length; i += 3) {
        if (Math.abs(pixels[i] - r) <= tolerance && Math.abs(pixels[i + 1] - g) <= tolerance &&
            Math.abs(pixels[i + 2] - b) <= tolerance) {
            count += 1;
        }
    }
    return count;
}

// ---------------------------------------------------------------------------------------------
// Controls: Chromium's accessibility tree, once Qt exposes the program's controls in it.

let cdp;

// Every node of the accessibility tree that is not ignored, with its role, name and value, the
// element it stands for, and the title of the Qt window that element lies in. Qt 6.8 writes a
// control's name as the text inside its element: Chromium takes it as the name of a button, but
// not of a box, an option or a check box (elements whose name comes from a label), whose name
// here is then that text, read from the DOM (DOM.getDocument, through Qt's shadow root).
async function accessibleNodes() {
    const [{ nodes }, { root }] = await Promise.all([
        cdp.send('Accessibility.getFullAXTree'),
        cdp.send('DOM.getDocument', { depth: -1, pierce: true }),
    ]);
    const elements = new Map();
    const textOf = (node) => (node.children ?? []).filter((c) => c.nodeType === 3)
        .map((c) => c.nodeValue).join('').trim();
    const classes = (node) => {
        const at = (node.attributes ?? []).indexOf('class');
        return at >= 0 ? node.attributes[at + 1].split(/\s+/) : [];
    };
    const windowName = (node) => {
        if (classes(node).includes('window-name')) return textOf(node);
        for (const child of node.children ?? []) {
            const found = windowName(child);
            if (found !== undefined) return found;
        }
        return undefined;
    };
    const walk = (node, title) => {
        if (node.nodeType === 1 && classes(node).includes('qt-window')) {
            title = windowName(node) ?? '';
        }
        if (node.nodeType === 1) {
            elements.set(node.backendNodeId, { text: textOf(node), window: title });
        }
        for (const child of [...(node.shadowRoots ?? []), ...(node.children ?? [])]) {
            walk(child, title);
        }
    };
    walk(root, undefined);
    return nodes.filter((node) => !node.ignored).map((node) => {
        const element = elements.get(node.backendDOMNodeId) ?? {};
        const name = node.name?.value ?? '';
        return {
            role: node.role?.value ?? '',
            name: name || (element.window !== undefined ? element.text ?? '' : ''),
            nameFromQtText: !name && !!element.text,
            value: node.value?.value,
            description: node.description?.value ?? '',
            readonly: (node.properties ?? []).some((p) => p.name === 'readonly' && p.value?.value === true),
            backendId: node.backendDOMNodeId,
            window: element.window,
        };
    });
}

const matches = (pattern, text) =>
    pattern instanceof RegExp ? pattern.test(text ?? '') : text === pattern;

// The box of an element on the page, or undefined when it has none (hidden, or of no size).
async function boxOf(backendNodeId) {
    try {
        const { model } = await cdp.send('DOM.getBoxModel', { backendNodeId });
        const [x1, y1, , , x3, y3] = model.border;
        if (x3 - x1 < 1 || y3 - y1 < 1) {
            return undefined;
        }
        return { x: x1, y: y1, width: x3 - x1, height: y3 - y1 };
    } catch {
        return undefined;
    }
}

// A control by its role and name (each a text or a pattern), optionally only inside the window
// of the given title, with a box on the page so that it can be clicked. Waits for it to appear.
// A box to type in is asked for as editable: a label and the box it names share the name (Qt
// gives a label the role of a read-only text box).
async function control(role, name, { window: title, timeout = STEP, description, editable } = {}) {
    const where = typeof title === 'function' ? ' in another window' : title ? ` in "${title}"` : '';
    const kind = role instanceof RegExp && role.source === '.*' ? 'control' : role;
    return until(`${kind} "${name}"${where}`, async () => {
        for (const node of await accessibleNodes()) {
            if (!matches(role, node.role) || !matches(name, node.name) || node.backendId === undefined ||
                (description && !matches(description, node.description)) ||
                (editable && node.readonly) ||
                (title !== undefined && (typeof title === 'function'
                    ? node.window === undefined || !title(node.window) : node.window !== title))) {
                continue;
            }
            const box = await boxOf(node.backendId);
            if (box) {
                return { ...node, box };
            }
        }
        return undefined;
    }, timeout);
}

// The box a label names, as a student reads the window: the editable box just below the label.
// Qt names a box after its label only until its text first changes, so a box of the figure
// calculators, which keep their boxes and change their labels, is found from its label.
async function boxUnder(label, title) {
    const caption = await control('textbox', label, { window: title });
    return until(`a box under "${caption.name}"`, async () => {
        for (const node of await accessibleNodes()) {
            if (node.window !== title || node.role !== 'textbox' || node.readonly) continue;
            const box = await boxOf(node.backendId);
            if (box && box.y > caption.box.y + caption.box.height / 2 &&
                box.y <= caption.box.y + caption.box.height + 20 &&
                box.x < caption.box.x + caption.box.width && box.x + box.width > caption.box.x) {
                return { ...node, name: caption.name, box };
            }
        }
        return undefined;
    }, SHORT);
}

async function click(found) {
    const { x, y, width, height } = found.box;
    await page.mouse.click(x + width / 2, y + height / 2);
}

async function chord(key) {
    await page.keyboard.down('Control');
    await page.keyboard.press(key);
    await page.keyboard.up('Control');
}

// Replaces a box's text with the given one, as a student does: a click in the box, Ctrl+A to
// choose all its text, and the new text typed over it.
async function typeInto(found, text) {
    await click(found);
    await chord('KeyA');
    await page.keyboard.type(text, { delay: 20 });
}

// What a box shows, as a student would take it: a click in it, Ctrl+A and Ctrl+C, and the text
// that the browser's clipboard then holds. Qt 6.8 gives the accessibility tree a box's name but
// not its text, so a copy is how the test reads an answer.
const NOTHING_COPIED = '\u2400';
async function copyOf(found, wanted) {
    const read = async () => {
        await page.evaluate((mark) => navigator.clipboard.writeText(mark), NOTHING_COPIED);
        await click(found);
        await chord('KeyA');
        await chord('KeyC');
        const text = await until('copied text', async () => {
            const copied = await page.evaluate(() => navigator.clipboard.readText());
            return copied !== NOTHING_COPIED ? copied : undefined;
        }, SHORT);
        // Ctrl+A outside Qt chooses the page's own text, footer and all.
        if (text.includes('Licencia y código fuente')) {
            throw new Error(`the click on "${found.name}" did not give it the keyboard: ` +
                            'Ctrl+A and Ctrl+C copied the page\'s own text');
        }
        return text;
    };
    // The answer may still be on its way: read again until it is the one wanted, or time is up.
    if (wanted === undefined) {
        return read();
    }
    let last;
    try {
        return await until(`"${wanted}" in "${found.name}"`, async () => {
            last = await read();
            return matches(wanted, last) ? last : undefined;
        }, SHORT, 250);
    } catch (error) {
        throw new Error(last === undefined ? error.message : `"${found.name}" shows "${last}", not "${wanted}"`);
    }
}

// Qt's hidden button that turns its screen reader support on. A screen reader presses it with its
// own command, which the browser turns into a click on the element, not into a key: Qt takes every
// key its window receives for the program, so an Enter on the focused button never reaches it, and
// the button is clipped to nothing, so no pointer reaches it either. That click is what this test
// gives it, through the element that the accessibility tree names.
async function enableScreenReader() {
    const button = await until('"Enable Screen Reader" button', async () =>
        (await accessibleNodes()).find((n) => n.role === 'button' && n.name === 'Enable Screen Reader'));
    const { object } = await cdp.send('DOM.resolveNode', { backendNodeId: button.backendId });
    await cdp.send('Runtime.callFunctionOn', {
        objectId: object.objectId,
        functionDeclaration: 'function () { this.click(); }',
    });
    await cdp.send('Runtime.releaseObject', { objectId: object.objectId });
    await control('button', 'Calcular figuras');
}

// ---------------------------------------------------------------------------------------------
// Windows: Qt's frames in its shadow DOM, which the accessibility tree does not show.

async function windows() {
    return page.evaluate(() => {
        const root = document.querySelector('#qt-shadow-container')?.shadowRoot;
        if (!root) {
            return [];
        }
        const boxOf = (element) => {
            if (!element) return null;
            const r = element.getBoundingClientRect();
            const style = getComputedStyle(element);
            const shown = r.width > 0 && r.height > 0 && style.display !== 'none' &&
                          style.visibility !== 'hidden';
            return shown ? { x: r.x, y: r.y, width: r.width, height: r.height } : null;
        };
        return [...root.querySelectorAll('.qt-window')]
            .filter((w) => getComputedStyle(w).display !== 'none')
            .map((w) => {
                const buttons = [...w.querySelectorAll('.title-bar .action-button')]
                    .filter((b) => getComputedStyle(b).display !== 'none');
                const titleBar = boxOf(w.querySelector('.title-bar'));
                const client = boxOf(w.querySelector('.qt-window-canvas-container'));
                // A title bar that lies outside the page (a window shown full screen) is no frame.
                const seen = (b) => b && b.y >= 0 && b.x >= 0 && b.x + b.width <= innerWidth &&
                                    b.y + b.height <= innerHeight;
                return {
                    title: w.querySelector('.window-name')?.textContent ?? '',
                    z: Number(w.style.zIndex || 0),
                    frame: boxOf(w),
                    client,
                    titleBar: seen(titleBar) ? titleBar : null,
                    // The close button is the last of the title bar's buttons.
                    close: buttons.length && seen(titleBar) ? boxOf(buttons[buttons.length - 1]) : null,
                };
            });
    });
}

async function waitWindow(title, timeout = STEP) {
    return until(`window "${title}"`, async () => (await windows()).find((w) => w.title === title), timeout);
}

async function waitNoWindow(title, timeout = STEP) {
    return until(`closing of window "${title}"`, async () =>
        !(await windows()).some((w) => w.title === title), timeout);
}

// Answers a box by a click on one of its buttons, and clicks again, as a student would, when the
// box is still up a moment later: a click that comes while the box is still opening is lost, and
// the button may have moved meanwhile, as the box takes its final place, so it is looked up again.
// Qt 6.8 places the elements of a message box's buttons beside the box, not under the buttons
// (their boxes lie outside the window): then the box is answered from the keyboard, as a student
// may, by Enter for "Aceptar" (a lone button is the default) and by the underlined letter of any
// other button, which a message box takes without Alt ("s" for "Sí", "n" for "No").
async function answer(button, tries = 3) {
    for (let i = 1; ; ++i) {
        const fresh = i === 1 ? button : await control(button.role, button.name, { window: button.window, timeout: SHORT });
        const w = (await windows()).find((x) => x.title === fresh.window);
        const b = fresh.box;
        const inside = w && w.client && b.x >= w.client.x - 1 && b.y >= w.client.y - 1 &&
                       b.x + b.width <= w.client.x + w.client.width + 1 &&
                       b.y + b.height <= w.client.y + w.client.height + 1;
        let how;
        if (inside) {
            await click(fresh);
            how = `a click on "${fresh.name}"`;
        } else if (/^(Aceptar|OK)$/.test(fresh.name)) {
            await page.keyboard.press('Enter');
            how = 'Enter';
        } else {
            const letter = fresh.name.normalize('NFD')[0].toLowerCase();
            await page.keyboard.press(letter === 's' ? 'KeyS' : letter === 'n' ? 'KeyN' : letter);
            how = `the key "${letter}"`;
        }
        try {
            await waitNoWindow(fresh.window, SHORT / 2);
            return how;
        } catch (error) {
            if (i >= tries) {
                throw new Error(`"${fresh.window}" still up after ${tries} answers (the last by ${how})`);
            }
        }
    }
}

// A window with a title bar and a close button on the page, as a desktop window has.
function framed(w) {
    if (!w.titleBar || !w.close) {
        throw new Error(`window "${w.title}" has no title bar with a close button on the page` +
                        ` (shown at ${JSON.stringify(w.client)}, full screen?)`);
    }
    return `framed at ${Math.round(w.frame.x)},${Math.round(w.frame.y)} ` +
           `${Math.round(w.frame.width)}x${Math.round(w.frame.height)}`;
}

// What the test had to do that a student would notice, told at the end.
const notes = new Set();

// A point of the window that no window in front of it covers: on its title bar (clear of the
// buttons at its right end) if it has one on the page, else on its client area.
function uncoveredPoint(w, all) {
    const above = all.filter((x) => x.z > w.z && x.frame);
    const clear = (x, y) => !above.some((a) => x >= a.frame.x && x < a.frame.x + a.frame.width &&
                                             y >= a.frame.y && y < a.frame.y + a.frame.height);
    const points = [];
    if (w.titleBar) {
        for (let x = w.titleBar.x + 8; x < w.titleBar.x + w.titleBar.width - 40; x += 8) {
            points.push([x, w.titleBar.y + w.titleBar.height / 2]);
        }
    }
    for (let y = w.client.y + 2; y < w.client.y + w.client.height; y += 8) {
        for (const x of [w.client.x + 2, w.client.x + w.client.width - 3]) points.push([x, y]);
    }
    return points.find(([x, y]) => clear(x, y) && x >= 0 && y >= 0 && x < innerSize.width && y < innerSize.height);
}

const innerSize = { width: 1024, height: 768 };

// Moves a window by dragging its title bar, as a student moves a window out of the way.
async function drag(w, dx, dy) {
    const x = w.titleBar.x + 12, y = w.titleBar.y + w.titleBar.height / 2;
    await page.mouse.move(x, y);
    await page.mouse.down();
    await page.mouse.move(x + dx, y + dy, { steps: 8 });
    await page.mouse.up();
    await until(`"${w.title}" moved`, async () => {
        const now = (await windows()).find((x2) => x2.title === w.title);
        return now && Math.abs(now.frame.y - w.frame.y - dy) < 4 && Math.abs(now.frame.x - w.frame.x - dx) < 4;
    }, SHORT);
}

// Brings a window to the front as a student does, by a click on a part of it that shows, its title
// bar first. When the windows in front hide it whole (every window opens in the middle of the
// screen, and the menu is larger than the tools), the one in front over its title bar is first
// dragged down by its own title bar, far enough to show that title bar.
async function raise(title) {
    let all = await windows();
    let w = all.find((x) => x.title === title);
    if (!w) {
        throw new Error(`no window "${title}" to bring to the front`);
    }
    if (w.z >= Math.max(...all.map((x) => x.z))) {
        return;
    }
    let point = uncoveredPoint(w, all);
    for (let moves = 0; !point && w.titleBar && moves < 3; ++moves) {
        const spot = [w.titleBar.x + w.titleBar.width / 2, w.titleBar.y + w.titleBar.height / 2];
        const cover = all.filter((a) => a.z > w.z && a.titleBar && spot[0] >= a.frame.x &&
                                        spot[0] < a.frame.x + a.frame.width && spot[1] >= a.frame.y &&
                                        spot[1] < a.frame.y + a.frame.height)
            .reduce((a, b) => (!a || b.z > a.z ? b : a), undefined);
        if (!cover) {
            break;
        }
        const dy = w.titleBar.y + w.titleBar.height + 6 - cover.frame.y;
        notes.add(`"${cover.title}" hid "${title}" whole and was dragged ${Math.round(dy)} px down by its title bar`);
        await drag(cover, 0, dy);
        all = await windows();
        w = all.find((x) => x.title === title);
        point = uncoveredPoint(w, all);
    }
    // A second click when the first only closed a pop-up that held the pointer.
    for (let i = 0; point && i < 2; ++i) {
        await page.mouse.click(point[0], point[1]);
        const now = await windows();
        if (now.find((x) => x.title === title)?.z >= Math.max(...now.map((x) => x.z))) {
            return;
        }
        await sleep(200);
    }
    try {
        await until(`"${title}" in front`, async () => {
            const now = await windows();
            const me = now.find((x) => x.title === title);
            return me && me.z >= Math.max(...now.map((x) => x.z));
        }, SHORT);
    } catch (error) {
        const top = (await windows()).reduce((a, b) => (b.z > a.z ? b : a));
        throw new Error(`"${title}" cannot be brought to the front: ` +
                        (w.titleBar ? (point ? 'a click on it left it behind' : `"${top.title}" hides it whole`)
                                    : `it has no title bar on the page, and "${top.title}" covers it`));
    }
}

// ---------------------------------------------------------------------------------------------
// The browser and the page, with what the measures need.

// Times of the splash's and the menu's first paint, from the navigation's start: looked for on
// every frame in the canvases Qt paints, before any script of the page runs.
function paintProbe() {
    const marks = (window.__zelmoraMarks = {});
    const painted = (canvas) => {
        if (!canvas || !canvas.width || !canvas.height) return false;
        const context = canvas.getContext('2d');
        if (!context) return false;
        for (let i = 1; i < 8; ++i) {
            const row = context.getImageData(0, Math.floor((canvas.height * i) / 8), canvas.width, 1).data;
            for (let j = 3; j < row.length; j += 4) {
                if (row[j] !== 0) return true;
            }
        }
        return false;
    };
    const look = () => {
        const root = document.querySelector('#qt-shadow-container')?.shadowRoot;
        for (const w of root ? root.querySelectorAll('.qt-window') : []) {
            const title = w.querySelector('.window-name')?.textContent ?? '';
            const canvas = w.querySelector('canvas.qt-window-content');
            if (marks.splash === undefined && painted(canvas)) marks.splash = performance.now();
            if (marks.menu === undefined && title === 'ZELMORA' && painted(canvas)) {
                marks.menu = performance.now();
            }
        }
        if (marks.menu === undefined) requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
    // The program's memory, kept from its instantiation for the memory measure.
    const instantiate = WebAssembly.instantiate;
    WebAssembly.instantiate = async function (...args) {
        const result = await instantiate.apply(this, args);
        const instance = result.instance ?? result;
        const imported = args[1]?.env?.memory;
        window.__zelmoraMemory = Object.values(instance.exports ?? {})
            .find((e) => e instanceof WebAssembly.Memory) ?? imported;
        return result;
    };
}

// What the page receives over the network from the moment it is made until stop(): the bytes
// (as sent, compressed or not) of the answers that came from the network, and how many answers
// the service worker gave instead. Addresses of data: are no traffic and are left out.
function networkCounter() {
    const counter = { bytes: 0, requests: 0, fromWorker: 0, fromNetwork: 0, networkFiles: [] };
    const data = new Set();
    const byWorker = new Set();
    const onRequest = (event) => {
        if (!/^https?:/.test(event.request.url)) data.add(event.requestId);
    };
    const onResponse = (event) => {
        if (data.has(event.requestId)) return;
        counter.requests += 1;
        if (event.response.fromServiceWorker) {
            counter.fromWorker += 1;
            byWorker.add(event.requestId);
        } else {
            counter.fromNetwork += 1;
            counter.networkFiles.push(event.response.url.replace(url, ''));
        }
    };
    const onFinished = (event) => {
        if (!data.has(event.requestId) && !byWorker.has(event.requestId)) {
            counter.bytes += event.encodedDataLength;
        }
    };
    cdp.on('Network.requestWillBeSent', onRequest);
    cdp.on('Network.responseReceived', onResponse);
    cdp.on('Network.loadingFinished', onFinished);
    counter.stop = () => {
        cdp.off('Network.requestWillBeSent', onRequest);
        cdp.off('Network.responseReceived', onResponse);
        cdp.off('Network.loadingFinished', onFinished);
    };
    return counter;
}

async function marks() {
    return page.evaluate(() => window.__zelmoraMarks);
}

// Opens the page by the given action (a first visit, a reload, a click on the page's own button)
// and waits for the menu's first paint; the network is counted from just before the action.
async function visit(start) {
    const counter = networkCounter();
    try {
        await start();
        const times = await until('menu painted', async () => {
            const m = await marks();
            return m && m.menu !== undefined ? m : undefined;
        }, LOAD, 50);
        return { times, counter };
    } finally {
        counter.stop();
    }
}

const reload = () => page.reload({ waitUntil: 'domcontentloaded', timeout: LOAD });

async function memory() {
    const { metrics } = await cdp.send('Performance.getMetrics');
    const get = (name) => metrics.find((m) => m.name === name)?.value;
    const wasm = await page.evaluate(() => window.__zelmoraMemory?.buffer?.byteLength ?? null);
    const perfMemory = await page.evaluate(() => performance.memory?.usedJSHeapSize ?? null);
    return { jsUsed: get('JSHeapUsedSize'), jsTotal: get('JSHeapTotalSize'), nodes: get('Nodes'), wasm, perfMemory };
}

const MB = (bytes) => (bytes / 1e6).toFixed(2);

// ---------------------------------------------------------------------------------------------

// The menu in front, as a student brings it back to open another tool: by a click on its title.
// When it cannot be brought back (a tool window over the whole screen, without a title bar, hides
// it), that is said once, and the page is loaded again to go on with the next check.
let menuLost = false;
async function menuInFront() {
    try {
        await raise(MENU);
    } catch (error) {
        if (!menuLost) {
            menuLost = true;
            fail(`the menu comes back in front of a tool window: ${error.message}; ` +
                 'the page is loaded again for the checks that follow');
        }
        await visit(reload);
        await enableScreenReader();
    }
}

const MENU = 'ZELMORA';
const AREA = 'CALCULANDO ÁREA';
const SOLVER = 'TEOREMA DE PITÁGORAS';
const CONVERTER = 'CONVERTIDOR DE UNIDADES';
const ABOUT = 'Acerca de Zelmora';

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'zelmora-chromium-'));
let url = target;
let ownServer = false;
let browser;

try {
    if (!/^https?:\/\//.test(target)) {
        if (!fs.existsSync(path.join(target, 'index.html'))) {
            throw new Error(`${target} is neither an address nor a folder with index.html`);
        }
        url = await startServer(target);
        ownServer = true;
    }
    if (!url.endsWith('/')) {
        url += '/';
    }
    browser = await puppeteer.launch({
        executablePath: CHROMIUM,
        headless: true,
        userDataDir: profile,
        args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
               '--disable-background-networking', '--disable-component-update', '--disable-sync',
               '--lang=es', '--window-size=1024,768'],
    });
    // The test reads answers through the clipboard, as a student copies them.
    await browser.defaultBrowserContext().overridePermissions(new URL(url).origin,
        ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    page = await browser.newPage();
    await page.setViewport({ width: 1024, height: 768 });
    cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Performance.enable');
    await cdp.send('DOM.enable');
    await cdp.send('Accessibility.enable');
    await page.evaluateOnNewDocument(paintProbe);
    const problems = [];
    page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
    page.on('console', (message) => {
        if (message.type() === 'error') problems.push(`console: ${message.text()}`);
    });

    // (a) The splash, then the menu; the first visit's times and bytes.
    let first;
    await step('(a) splash then menu on the first visit', async () => {
        first = await visit(() => page.goto(url, { waitUntil: 'domcontentloaded', timeout: LOAD }));
        if (first.times.splash === undefined || first.times.splash >= first.times.menu) {
            throw new Error('the menu came without a splash before it');
        }
        return `splash at ${Math.round(first.times.splash)} ms, menu at ${Math.round(first.times.menu)} ms`;
    });
    if (first) {
        metric('time-to-splash', Math.round(first.times.splash), 'ms');
        metric('time-to-menu', Math.round(first.times.menu), 'ms');
        metric('first-visit-page-bytes', first.counter.bytes, 'B');
    }

    // The service worker fills its copy once the program is running; what it fetched for that is
    // read from its own resource timing before the browser stops it for being idle.
    await step('the service worker keeps the page for offline use', async () => {
        await until('service worker in control',
            () => page.evaluate(() => !!navigator.serviceWorker?.controller), LOAD);
        const target = await until('service worker', async () =>
            browser.targets().find((t) => t.type() === 'service_worker' && t.url().startsWith(url)), SHORT);
        const worker = await target.worker();
        const fetched = await worker.evaluate(() => performance.getEntriesByType('resource')
            .map((e) => ({ name: e.name, bytes: e.transferSize })));
        const kept = await page.evaluate(async () => {
            const names = await caches.keys();
            const counts = await Promise.all(names.map(async (n) => (await (await caches.open(n)).keys()).length));
            const wasm = await caches.match('zelmora.wasm');
            return { names, counts, wasmType: wasm?.headers.get('Content-Type') };
        });
        const bytes = fetched.reduce((sum, e) => sum + e.bytes, 0);
        metric('first-visit-worker-bytes', bytes, 'B');
        if (first) metric('first-visit-bytes', first.counter.bytes + bytes, 'B');
        if (kept.wasmType !== 'application/wasm') {
            throw new Error(`zelmora.wasm kept as "${kept.wasmType}"`);
        }
        return `cache "${kept.names.join('", "')}" with ${kept.counts.join(', ')} files ` +
               `(${fetched.length} fetched, ${bytes} bytes), zelmora.wasm as application/wasm`;
    });

    await step('(a) the splash as painted', async () => {
        // A second load, to see the splash itself: the first had passed it by the time the
        // menu was known. Its yellow and red bars are what a student sees of it.
        await reload();
        await until('splash painted', async () => (await marks())?.splash !== undefined, LOAD, 20);
        // The bars grow as the splash lasts: watched until both show, or the splash has gone.
        let yellow = 0, red = 0;
        await until('the splash\'s yellow and red bars', async () => {
            [yellow, red] = [await countColour([255, 255, 0]), await countColour([255, 0, 0])];
            return (yellow >= 300 && red >= 300) || (await marks())?.menu !== undefined ? true : undefined;
        }, SHORT, 50);
        if (yellow < 300 || red < 300) {
            throw new Error(`splash without its bars (${yellow} yellow, ${red} red pixels)`);
        }
        return `${yellow} yellow and ${red} red pixels`;
    });

    await step('(a) the menu and its controls in the accessibility tree', async () => {
        await until('menu painted', async () => (await marks())?.menu !== undefined, LOAD, 50);
        await enableScreenReader();
        const nodes = await accessibleNodes();
        const lines = nodes.filter((n) => n.name && !['StaticText', 'InlineTextBox'].includes(n.role))
            .map((n) => `${n.window !== undefined ? `[${n.window}] ` : ''}${n.role} "${n.name}"` +
                        `${n.nameFromQtText ? ' (name from the element\'s text)' : ''}` +
                        `${n.value ? ` value "${n.value}"` : ''}${n.description ? ` description "${n.description}"` : ''}`);
        fs.writeFileSync(path.join(outDir, 'menu-accessibility.txt'), lines.join('\n') + '\n');
        const wanted = ['Calcular figuras', 'Teorema de Pitágoras', 'Convertidor de unidades',
                        'Acerca de Zelmora', 'Manual de Zelmora'];
        const missing = wanted.filter((w) => !nodes.some((n) => n.role === 'button' && n.name === w && n.window === MENU));
        if (missing.length) {
            throw new Error(`missing from the tree: ${missing.join(', ')}`);
        }
        // The menu's dark status strip, rgb(20, 20, 20), as painted.
        const strip = await countColour([20, 20, 20], 8);
        if (strip < 2000) {
            throw new Error(`the menu's status strip is not on the screen (${strip} pixels)`);
        }
        const menu = await waitWindow(MENU);
        return `buttons ${wanted.map((w) => `"${w}"`).join(', ')} in window "${MENU}" ` +
               `(${Math.round(menu.client.width)}x${Math.round(menu.client.height)})`;
    });
    console.log(`info: accessibility tree of the menu in ${path.join(outDir, 'menu-accessibility.txt')}`);

    // (b) Each tool in its own window.
    await step('(b) "Calcular figuras" opens the pop-up of figures', async () => {
        await click(await control('button', 'Calcular figuras', { window: MENU }));
        for (const item of ['Perímetro', 'Área', 'Volumen', 'Cancelar']) {
            await control('menuitem', item);
        }
        return 'Perímetro, Área, Volumen, Cancelar';
    });

    await step('(b) "Área" opens "CALCULANDO ÁREA"', async () => {
        await click(await control('menuitem', 'Área'));
        await waitWindow(AREA);
        await control('radio', 'CUADRADO', { window: AREA });
        return 'with its figures, CUADRADO first';
    });

    await step('(b) the tool window has a frame of its own', async () => framed(await waitWindow(AREA)));

    let areaAnswer;
    // The unit beside the answer, chosen from its list. Qt lays an element with the current
    // unit's text under the box; the list opens in a pop-up window of its own, in front of all.
    // Qt 6.8 exposes none of the list's items, so the row is found by its place (the one click of
    // this test that goes by a known position inside a window): the list holds the Área table's
    // four answer units in their order, one row each.
    const chooseAnswerUnit = async (unit) => {
        await click(await control(/.*/, /^(mm|cm|m|km)²$/, { window: AREA }));
        const list = await until('the list of units', async () => {
            const front = (await windows()).reduce((a, b) => (b.z > a.z ? b : a));
            return !front.title ? front : undefined;
        }, SHORT);
        const units = ['mm²', 'cm²', 'm²', 'km²'];
        const row = list.client.height / units.length;
        await page.mouse.click(list.client.x + list.client.width / 2,
                               list.client.y + row * (units.indexOf(unit) + 0.5));
        // Qt 6.8 does not update the box's element after a choice: the answer tells instead.
        await until('the list to close', async () => !(await windows()).some((w) => w.title === '' && w.z === list.z), SHORT);
    };
    await step('(b) a square of side 3 has an area of 9', async () => {
        // Found before anything is typed: Qt then writes a box's text where its name was.
        const side = await boxUnder(/^Lado/, AREA);
        areaAnswer = await control('textbox', 'Resultado', { window: AREA });
        await typeInto(side, '3');
        await page.keyboard.press('Enter');
        const value = await copyOf(areaAnswer, '9');
        return `Resultado "${value}"`;
    });

    await step('(b) the answer in m² is 0.0009', async () => {
        await chooseAnswerUnit('m²');
        const value = await copyOf(areaAnswer, '0.0009');
        return `Resultado "${value}"`;
    });

    // The legs 3 and 4 in the solver, and its first "Resolver" (the triangle's, by its
    // description); the hypotenuse's box is kept for reading the answer.
    let hypotenuse;
    const solveTriangle = async () => {
        hypotenuse = await control('textbox', 'Hipotenusa', { window: SOLVER });
        const legA = await control('textbox', 'Cateto A', { window: SOLVER });
        const legB = await control('textbox', 'Cateto B', { window: SOLVER });
        const solve = await control('button', 'Resolver', { window: SOLVER, description: /lado/ });
        await typeInto(legA, '3');
        await typeInto(legB, '4');
        await click(solve);
    };
    await step('(b) the solver gives a hypotenuse of 5 for legs of 3 and 4', async () => {
        await menuInFront();
        await click(await control('button', 'Teorema de Pitágoras', { window: MENU }));
        await waitWindow(SOLVER);
        await solveTriangle();
        const value = await copyOf(hypotenuse, '5');
        return `Hipotenusa "${value}"`;
    });

    let quantityA;
    await step('(b) the converter turns 1 m into 100 cm', async () => {
        await menuInFront();
        await click(await control('button', 'Convertidor de unidades', { window: MENU }));
        await waitWindow(CONVERTER);
        // Each quantity's unit is written under its box (Qt's element for that label has the
        // unit as its value); the arrows beside the box step through the units.
        const units = async () => (await accessibleNodes())
            .filter((n) => n.window === CONVERTER && n.role === 'textbox' &&
                           /^\p{Lu}\p{Ll}+( \p{Ll}+)?$/u.test(n.value ?? ''))
            .map((n) => n.value);
        const setUnit = async (which, wanted, arrow) => {
            const button = await control('button', `Unidad ${arrow} de la cantidad ${'AB'[which]}`, { window: CONVERTER });
            for (let i = 0; i < 8; ++i) {
                const now = await units();
                if (now[which] === wanted) {
                    return;
                }
                await click(button);
                await until(`the unit of quantity ${'AB'[which]} to change`, async () =>
                    (await units())[which] !== now[which], SHORT);
            }
            throw new Error(`no unit "${wanted}" for quantity ${'AB'[which]} (units: ${(await units()).join(', ')})`);
        };
        quantityA = await control('textbox', 'Cantidad A', { window: CONVERTER });
        const quantityB = await control('textbox', 'Cantidad B', { window: CONVERTER });
        await setUnit(0, 'Metros', 'siguiente');
        await setUnit(1, 'Centímetros', 'anterior');
        await typeInto(quantityA, '1');
        await page.keyboard.press('Enter');
        const value = await copyOf(quantityB, '100');
        return `1 Metros (m) = ${value} Centímetros (cm)`;
    });

    // (c) The Pi panel changes a circle's answer.
    await step('(c) the Pi panel changes the area of a circle', async () => {
        if (!(await windows()).some((w) => w.title === AREA)) {
            await menuInFront();
            await click(await control('button', 'Calcular figuras', { window: MENU }));
            await click(await control('menuitem', 'Área'));
            await waitWindow(AREA);
        }
        await raise(AREA);
        // The boxes are found before anything is typed in them, as Qt then writes a box's text
        // where its name was.
        await click(await control('radio', 'CÍRCULO', { window: AREA }));
        const radius = await boxUnder(/^Radio/, AREA);
        // The answer in cm², which the answer in m² before may have left chosen.
        await chooseAnswerUnit('cm²');
        const answer = areaAnswer ?? await control('textbox', 'Resultado', { window: AREA });
        const compute = async () => {
            const button = await control('button', /^(Limpiar|Ver Resultado)$/, { window: AREA });
            if (button.name === 'Limpiar') {
                await click(button);
            }
            await typeInto(radius, '1');
            await page.keyboard.press('Enter');
            return copyOf(answer, /^3\.\d+$/);
        };
        const before = await compute();
        // The gear opens the panel; 4 in its box of decimals (the fewest it takes) makes Pi 3.1416.
        // The gear has no name
        // in the tree (a check box, whose name Qt writes as text), so it is the menu's only one.
        await menuInFront();
        await click(await control('checkbox', /.*/, { window: MENU }));
        await typeInto(await control('textbox', /^Cantidad de decimales en Pi/, { window: MENU, editable: true }), '4');
        await until('"Pi = 3.1416" in the panel', async () => (await accessibleNodes()).some((n) =>
            n.window === MENU && (/(^|= ?)3\.1416$/.test(n.value ?? '') || /= ?3\.1416$/.test(n.name))), SHORT);
        await raise(AREA);
        const after = await compute();
        if (after !== '3.1416') {
            throw new Error(`radius 1 with Pi to 4 decimals gave "${after}" (before: "${before}")`);
        }
        return `radius 1: "${before}" with the calculator's Pi, "${after}" with Pi to 4 decimals`;
    });

    // (d) The About box and the manual.
    await step('(d) "!" shows the About box', async () => {
        await menuInFront();
        await click(await control('button', 'Acerca de Zelmora', { window: MENU }));
        const about = await waitWindow(ABOUT);
        await shot('about-box');
        const how = await answer(await control('button', 'Aceptar', { window: ABOUT }));
        return `shown and closed by ${how}; ${(() => { try { return framed(about); } catch (e) { return e.message; } })()}`;
    });

    await step('(d) "?" opens the manual in a new tab', async () => {
        await menuInFront();
        const tab = browser.waitForTarget((t) => t.type() === 'page' && t.url().endsWith('manual/zelmora-help.html'),
                                          { timeout: STEP });
        // Whichever comes first decides; the other's later failure is no one's concern.
        tab.catch(() => {});
        await click(await control('button', 'Manual de Zelmora', { window: MENU }));
        const opened = await Promise.race([
            tab.then((t) => ({ tab: t })),
            // The program's own message, when it could not open the manual.
            control('button', /^(Aceptar|OK)$/, { timeout: STEP }).then((b) => ({ box: b }), () => new Promise(() => {})),
        ]);
        if (opened.box) {
            const said = [...new Set((await accessibleNodes())
                .filter((n) => n.window === opened.box.window && n.role !== 'button')
                .map((n) => n.value || n.name).filter(Boolean))];
            await shot('manual-message');
            const closed = await answer(opened.box).then((how) => `closed by ${how}`, (e) => e.message);
            throw new Error(`a message instead of the manual: ${said.join(' / ') || '(no text)'} ` +
                            `(in window "${opened.box.window}", ${closed})`);
        }
        const manual = await opened.tab.page();
        await manual.waitForFunction(() => document.readyState === 'complete', { timeout: STEP });
        await manual.setViewport({ width: 1024, height: 768 });
        shotNumber += 1;
        await manual.screenshot({ path: path.join(outDir, `${String(shotNumber).padStart(2, '0')}-manual-tab.png`) });
        const title = await manual.title();
        await manual.close();
        await page.bringToFront();
        return `${opened.tab.url()} ("${title}")`;
    });

    // (e) Two windows at once, each keeping its own state.
    await step('(e) two tool windows open at once, each keeping its answer', async () => {
        // Both opened from the menu of this same page: the menu is brought back by its title
        // between the two, and the page is not loaded again.
        if (!(await windows()).some((w) => w.title === SOLVER)) {
            await raise(MENU);
            await click(await control('button', 'Teorema de Pitágoras', { window: MENU }));
            await waitWindow(SOLVER);
            await solveTriangle();
        }
        if (!(await windows()).some((w) => w.title === CONVERTER)) {
            await raise(MENU);
            await click(await control('button', 'Convertidor de unidades', { window: MENU }));
            await waitWindow(CONVERTER);
        }
        await shot('two-windows');
        // At once: neither window hides the whole of the other.
        const all = await windows();
        const [solver, converter] = [SOLVER, CONVERTER].map((t) => all.find((w) => w.title === t));
        const covers = (a, b) => a.x <= b.x && a.y <= b.y && a.x + a.width >= b.x + b.width &&
                                 a.y + a.height >= b.y + b.height;
        if (covers(solver.frame, converter.frame) || covers(converter.frame, solver.frame)) {
            throw new Error(`one window hides the other whole (solver ${JSON.stringify(solver.frame)}, ` +
                            `converter ${JSON.stringify(converter.frame)})`);
        }
        await raise(SOLVER);
        const before = await copyOf(hypotenuse, '5');
        await raise(CONVERTER);
        await typeInto(quantityA ?? await control('textbox', 'Cantidad A', { window: CONVERTER }), '2');
        await page.keyboard.press('Enter');
        await raise(SOLVER);
        const still = await copyOf(hypotenuse, '5');
        const titles = (await windows()).map((w) => w.title).filter(Boolean);
        return `${titles.join(', ')} open; the solver kept "${before}" → "${still}" while the converter worked`;
    });

    // (f) The close question.
    const closeMenu = async () => {
        await menuInFront();
        const menu = await waitWindow(MENU);
        if (!menu.close) {
            throw new Error('the menu has no close button on the page (shown full screen, without its title bar)');
        }
        // The title bar's close button: Qt's own DOM element, found in its shadow root.
        await page.mouse.click(menu.close.x + menu.close.width / 2, menu.close.y + menu.close.height / 2);
        return control(/.*/, /¿Seguro de querer cerrar el programa\?/);
    };
    await step('(f) closing the menu asks, and "No" keeps the program', async () => {
        const question = await closeMenu();
        await shot('close-question');
        const how = await answer(await control('button', 'No', { window: question.window }));
        await until('the question answered', async () => !(await accessibleNodes()).some((n) =>
            /¿Seguro de querer cerrar el programa\?/.test(n.value ?? n.name)));
        await waitWindow(MENU, SHORT);
        return `asked in "${question.window}", answered by ${how}; the menu stays`;
    });

    let ended = false;
    await step('(f) "Sí" ends the program and the page says so', async () => {
        const question = await closeMenu();
        // The page's message takes the program's place: the box is not waited for to close.
        await answer(await control('button', /^S[ií]$/, { window: question.window }), 1).catch(() => {});
        const text = await until('"Zelmora se ha cerrado."', () => page.evaluate(() => {
            const status = document.querySelector('#status');
            return status && status.offsetParent !== null && status.textContent === 'Zelmora se ha cerrado.'
                ? status.textContent : undefined;
        }));
        const button = await control('button', 'Volver a abrir Zelmora');
        ended = true;
        return `"${text}" with the button "${button.name}"`;
    });

    // The second visit: the page's own button (or a reload) opens it again from the copy.
    await step('second visit, from the service worker', async () => {
        let second;
        if (ended) {
            const button = await control('button', 'Volver a abrir Zelmora');
            second = await visit(async () => {
                const navigation = page.waitForNavigation({ waitUntil: 'domcontentloaded', timeout: LOAD });
                await click(button);
                await navigation;
            });
        } else {
            second = await visit(reload);
        }
        metric('second-visit-bytes', second.counter.bytes, 'B');
        metric('second-visit-time-to-splash', Math.round(second.times.splash), 'ms');
        metric('second-visit-time-to-menu', Math.round(second.times.menu), 'ms');
        if (second.counter.fromNetwork > 0) {
            throw new Error(`${second.counter.fromNetwork} of ${second.counter.requests} answers came from the network ` +
                            `(${second.counter.networkFiles.join(', ')})`);
        }
        return `${second.counter.fromWorker} answers from the service worker, ${second.counter.bytes} bytes from ` +
               `the network${ended ? ', opened again by "Volver a abrir Zelmora"' : ', by a reload'}`;
    });

    const used = await memory();
    metric('js-heap-used', MB(used.jsUsed), 'MB');
    metric('js-heap-total', MB(used.jsTotal), 'MB');
    if (used.wasm !== null) metric('wasm-memory', MB(used.wasm), 'MB');
    metric('dom-nodes', used.nodes, 'nodes');

    // (g) No network: the copy starts the program all the same.
    await step('(g) reload without a network starts from the service worker', async () => {
        if (ownServer) {
            stopServer();
            await until('the server stopped', async () => {
                try { await fetch(url); return false; } catch { return true; }
            }, SHORT);
        } else {
            await page.setOfflineMode(true);
        }
        const again = await visit(reload);
        await enableScreenReader();
        if (again.counter.fromNetwork > 0) {
            throw new Error(`${again.counter.fromNetwork} answers from the network (${again.counter.networkFiles.join(', ')})`);
        }
        return `menu at ${Math.round(again.times.menu)} ms, its buttons in the tree, ` +
               `${again.counter.fromWorker} answers from the service worker` +
               (ownServer ? ' with the server stopped' : ' in offline mode');
    });

    for (const note of notes) {
        console.log(`info: ${note}`);
    }
    if (problems.length) {
        console.log(`info: the page reported ${problems.length} error(s):`);
        for (const p of [...new Set(problems)].slice(0, 20)) console.log(`info:   ${p.slice(0, 300)}`);
    }
} catch (error) {
    fail(`the test could not go on: ${error && error.stack ? error.stack : error}`);
} finally {
    await browser?.close().catch(() => {});
    stopServer();
    fs.rmSync(profile, { recursive: true, force: true });
}

console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
