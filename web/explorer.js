// The explorer's page: the controls are the design's options by name; the page's URL holds
// them (a link reproduces the design; back and forward work); each change asks the program's
// API for the design (/api/design) and its diagram (/api/plot.png, drawn at the size it is shown)
// and shows them. Every figure comes from the API: the page computes no chemistry.
'use strict';

const form = document.getElementById('controls');
const reflux_way = document.getElementById('reflux-way');
const curve_way = document.getElementById('curve-way');
const plot = document.getElementById('plot');
const tip = document.getElementById('tip');
const status_line = document.getElementById('status');
const reflux_names = ['reflux', 'reflux-factor', 'stages'];
const curve_names = { alpha: ['alpha'], mixture: ['mixture', 'pressure'],
                      components: ['components', 'model', 'parameters', 'pressure'],
                      equilibrium: ['equilibrium', 'columns', 'interpolation'] };
// Options an empty box leaves out, as the command line would.
const optional_names = ['parameters', 'columns'];

// What the tests and the curious read: when each diagram reached the screen.
const explorer = { shown: 0, timings: [], report: null, area: null };
window.mt_explorer = explorer;

// ---- controls and the state they hold ----

function controls_named(name) { return form.querySelectorAll(`[name="${name}"]`); }

/// The value of the option `name`: its number box, select or text (the last control named so);
/// the pair of components is its two choices, "A,B".
function value_of(name) {
  const all = controls_named(name);
  if (name === 'components') return Array.from(all, control => control.value).join(',');
  return all.length ? all[all.length - 1].value : '';
}

function set_value(name, value) {
  const parts = name === 'components' ? value.split(',') : null;
  controls_named(name).forEach((control, i) => { control.value = parts ? parts[i] || '' : value; });
}

/// The design as the options' name and value pairs, in the order of the command line.
function state_pairs() {
  const pairs = ['xf', 'xd', 'xb', 'q'].map(n => [n, value_of(n)]);
  pairs.push([reflux_way.value, value_of(reflux_way.value)]);
  for (const name of curve_names[curve_way.value]) {
    const value = value_of(name);
    if (value !== '' || !optional_names.includes(name)) pairs.push([name, value]);
  }
  if (value_of('murphree') !== '1') pairs.push(['murphree', value_of('murphree')]);
  return pairs;
}

function show_ways() {
  for (const row of form.querySelectorAll('[data-way]')) {
    const ways = row.dataset.way.split(' ');
    row.hidden = reflux_names.includes(ways[0]) ? ways[0] !== reflux_way.value : !ways.includes(curve_way.value);
  }
}

/// Sets the controls from the page's URL query (the same names as the options).
function load_state(search) {
  const params = new URLSearchParams(search);
  for (const [name, value] of params) {
    if (reflux_names.includes(name)) reflux_way.value = name;
    for (const [way, names] of Object.entries(curve_names)) if (names[0] === name) curve_way.value = way;
    set_value(name, value);
  }
  show_ways();
}

function page_query(pairs) { return new URLSearchParams(pairs).toString(); }

// ---- the API ----

/// The API's query and body for `pairs`: a table goes as the POST body, never in the query.
function api_request(pairs, extra = []) {
  const table = pairs.find(([n]) => n === 'equilibrium');
  const query = page_query(pairs.filter(([n]) => n !== 'equilibrium').concat(extra));
  const init = table ? { method: 'POST', body: table[1], headers: { 'Content-Type': 'text/csv' } } : {};
  return { query, init };
}

function clear_messages() {
  for (const m of document.querySelectorAll('[data-message-for]')) m.textContent = '';
}

/// The CLI's message beside the control of `option` (the page's own line when no control has it).
function show_message(option, message) {
  const at = document.querySelector(`[data-message-for="${CSS.escape(option || '')}"]`) ||
             document.querySelector('[data-message-for=""]');
  at.textContent = message;
}

// One request at a time; moves made meanwhile collapse into the latest, so a drag never queues.
let in_flight = false;
let pending = null;

function request_design(started) {
  pending = { pairs: state_pairs(), started };
  if (!in_flight) pump();
}

async function pump() {
  in_flight = true;
  while (pending) {
    const { pairs, started } = pending;
    pending = null;
    try {
      await show_design(pairs, started);
    } catch (e) {
      status_line.textContent = 'no answer from the program: ' + e;
      status_line.dataset.state = 'error';
    }
  }
  in_flight = false;
}

/// The PNG's width for the diagram's element: its device pixels, rounded up to a multiple of 32
/// so that nearby sizes share one cached picture.
function shown_width() {
  const pixels = plot.clientWidth * (window.devicePixelRatio || 1);
  return Math.min(4000, Math.max(128, Math.ceil(pixels / 32) * 32));
}

async function show_design(pairs, started) {
  const { query, init } = api_request(pairs);
  const design = fetch('/api/design?' + query, init);
  const diagram = fetch('/api/plot.png?' + query + '&width=' + shown_width(), init);
  const answer = await design;
  const report = await answer.json();
  clear_messages();
  if (!answer.ok || report.infinite) {
    // The last good diagram stays; the message says why this one is not.
    diagram.then(r => r.blob()).catch(() => {});
    if (answer.ok) show_message(reflux_way.value, report.stop_reason);
    else show_message(report.option, report.message);
    status_line.dataset.state = 'refused';
    status_line.textContent = answer.ok ? 'no finite column' : 'not a column';
    return;
  }
  const picture = await diagram;
  await show_plot(await picture.blob(), picture.headers.get('X-Plot-Area'));
  show_report(report);
  explorer.timings.push(performance.now() - started);
  explorer.shown += 1;
  explorer.query = query;
  status_line.dataset.state = 'shown';
  status_line.textContent = `${report.stages} stages`;
}

// ---- the diagram ----

let plot_url = null;

/// Shows the picture; `area` is where its plot area lies, "left,top,width,height" in fractions
/// of the picture (the X-Plot-Area header), for the hover.
async function show_plot(picture, area) {
  const url = URL.createObjectURL(picture);
  plot.src = url;
  await plot.decode();
  await new Promise(resolve => requestAnimationFrame(() => resolve()));
  if (plot_url) URL.revokeObjectURL(plot_url);
  plot_url = url;
  const [left, top, width, height] = (area || '').split(',').map(Number);
  explorer.area = area ? { left, top, width, height } : null;
}

/// The page point of the diagram's (x, y), in the image's CSS pixels.
function to_screen(x, y) {
  const a = explorer.area, r = plot.getBoundingClientRect();
  return { left: (a.left + x * a.width) * r.width, top: (a.top + (1 - y) * a.height) * r.height };
}

function show_tip(stage) {
  const rows = document.querySelectorAll('table.stages tbody tr');
  rows.forEach(row => row.classList.toggle('hovered', Number(row.dataset.stage) === (stage && stage.stage)));
  if (!stage) { tip.hidden = true; return; }
  const at = to_screen(stage.x, stage.y);
  tip.textContent = `stage ${stage.stage}: x = ${fixed(stage.x)}, y = ${fixed(stage.y)}` +
                    (stage.temperature != null ? `, T = ${stage.temperature.toFixed(2)} °C` : '');
  tip.dataset.stage = stage.stage;
  tip.style.left = `${at.left + 8}px`;
  tip.style.top = `${at.top + 8}px`;
  tip.hidden = false;
}

plot.addEventListener('mousemove', event => {
  if (!explorer.area || !explorer.report) return;
  const r = plot.getBoundingClientRect();
  let best = null, distance = 12;  // CSS pixels
  for (const stage of explorer.report.stage_table) {
    const at = to_screen(stage.x, stage.y);
    const d = Math.hypot(at.left - (event.clientX - r.left), at.top - (event.clientY - r.top));
    if (d < distance) { best = stage; distance = d; }
  }
  show_tip(best);
});
plot.addEventListener('mouseleave', () => show_tip(null));

// ---- the report ----

function fixed(v) { return typeof v === 'number' && !Number.isInteger(v) ? v.toFixed(4) : String(v); }

function key_value(report, key) { return key.split('.').reduce((o, k) => (o == null ? o : o[k]), report); }

function show_report(report) {
  explorer.report = report;
  for (const cell of document.querySelectorAll('#report [data-key]')) {
    const key = cell.dataset.key;
    if (key === 'stage_table' || key === 'warnings') continue;
    const v = key_value(report, key);
    cell.dataset.value = JSON.stringify(v);
    cell.textContent = v == null ? 'n/a' : fixed(v);
  }
  const warnings = document.getElementById('warnings');
  warnings.replaceChildren(...report.warnings.map(w => Object.assign(document.createElement('li'), { textContent: w })));
  const body = document.querySelector('table.stages tbody');
  body.replaceChildren(...report.stage_table.map(s => {
    const row = document.createElement('tr');
    row.dataset.stage = s.stage;
    for (const v of [s.stage, fixed(s.x), fixed(s.y), s.temperature != null ? s.temperature.toFixed(2) : '', s.section]) {
      row.appendChild(Object.assign(document.createElement('td'), { textContent: v }));
    }
    row.addEventListener('mouseenter', () => show_tip(s));
    row.addEventListener('mouseleave', () => show_tip(null));
    return row;
  }));
}

// ---- saving, and the command line ----

const saves = {
  'plot.png': ['/api/plot.png', []], 'plot.svg': ['/api/plot.svg', []], 'plot.pdf': ['/api/plot.pdf', []],
  'design.json': ['/api/design', [['format', 'json']]], 'design.csv': ['/api/design', [['format', 'csv']]],
};

async function save(name) {
  const [path, extra] = saves[name];
  const { query, init } = api_request(state_pairs(), extra);
  const answer = await fetch(path + '?' + query, init);
  if (!answer.ok) { show_message((await answer.json()).option, 'cannot save: the design is not a column'); return; }
  const url = URL.createObjectURL(await answer.blob());
  const link = Object.assign(document.createElement('a'), { href: url, download: 'mccabe-thiele-' + name });
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

function shell_word(text) { return /^[\w.,:=+-]+$/.test(text) ? text : `'${text.replace(/'/g, `'\\''`)}'`; }

function command_line(pairs) {
  const words = ['mccabe-thiele', 'design'];
  for (const [name, value] of pairs) words.push('--' + name, name === 'equilibrium' ? 'table.csv' : shell_word(value));
  const table = pairs.some(([n]) => n === 'equilibrium') ? '\n# with the table saved as table.csv' : '';
  return words.join(' ') + table;
}

for (const button of document.querySelectorAll('[data-save]'))
  button.addEventListener('click', () => save(button.dataset.save));
document.getElementById('show-command').addEventListener('click', () => {
  const pre = document.getElementById('command');
  pre.textContent = command_line(state_pairs());
  pre.hidden = false;
});

// ---- wiring: a move redraws; the URL follows ----

let gesture = false;  // a drag is one step of the history, not one per move

function changed(event, final) {
  const started = performance.now();
  const source = event.target;
  // A slider and its number box hold one value.
  if (source.type === 'range' || source.type === 'number')
    for (const twin of controls_named(source.name)) if (twin !== source) twin.value = source.value;
  show_ways();
  const url = '?' + page_query(state_pairs());
  if (url !== location.search) {
    if (gesture) history.replaceState(null, '', url);
    else history.pushState(null, '', url);
  }
  gesture = !final;
  if (!document.getElementById('command').hidden) document.getElementById('command').textContent = command_line(state_pairs());
  request_design(started);
}

form.addEventListener('input', event => changed(event, false));
form.addEventListener('change', event => changed(event, true));
window.addEventListener('popstate', () => {
  load_state(location.search);
  request_design(performance.now());
});

function fill_choices(select, choices) {
  select.replaceChildren(...choices.map(([value, text]) => Object.assign(document.createElement('option'), { value, textContent: text })));
}

async function start() {
  try {
    const mixtures = await (await fetch('/api/mixtures')).json();
    fill_choices(form.querySelector('select[name="mixture"]'), mixtures.map(m => [m.name, m.name]));
    const { components, models } = await (await fetch('/api/components')).json();
    const pair = controls_named('components');
    for (const select of pair) fill_choices(select, components.map(c => [c, c]));
    set_value('components', components.includes('benzene') && components.includes('toluene') ? 'benzene,toluene'
                                                                                               : components.slice(0, 2).join(','));
    fill_choices(form.querySelector('select[name="model"]'), models.map(m => [m.option, m.title]));
  } catch (e) { /* the choices stay empty: a constant α and tables still work */ }
  load_state(location.search);
  if (!location.search) history.replaceState(null, '', '?' + page_query(state_pairs()));
  request_design(performance.now());
}

start();
