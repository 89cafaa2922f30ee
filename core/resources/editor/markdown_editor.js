// The Markdown editor page: renders a document with markdown-it, edits it
// with CodeMirror, and talks to the application through the host object of
// the page's web channel. Bundled into one classic script by esbuild.
import MarkdownIt from 'markdown-it';
import taskLists from 'markdown-it-task-lists';
import DOMPurify from 'dompurify';
import { EditorView, basicSetup } from 'codemirror';
import { EditorState, Compartment } from '@codemirror/state';
import { markdown as markdownLanguage } from '@codemirror/lang-markdown';
import { HighlightStyle, syntaxHighlighting } from '@codemirror/language';
import { tags } from '@lezer/highlight';

// Source colours from the page's theme variables, so that every theme and appearance reads well.
const sourceHighlight = HighlightStyle.define([
    { tag: tags.heading, fontWeight: 'bold', color: 'var(--fg)' },
    { tag: [tags.link, tags.url], color: 'var(--accent)' },
    { tag: [tags.processingInstruction, tags.meta, tags.contentSeparator, tags.labelName], color: 'var(--muted)' },
    { tag: tags.monospace, color: 'var(--hl-string)' },
    { tag: tags.emphasis, fontStyle: 'italic' },
    { tag: tags.strong, fontWeight: 'bold' },
    { tag: tags.quote, color: 'var(--muted)' },
    { tag: tags.keyword, color: 'var(--hl-keyword)' },
    { tag: [tags.string, tags.special(tags.string)], color: 'var(--hl-string)' },
    { tag: tags.comment, color: 'var(--hl-comment)', fontStyle: 'italic' },
    { tag: [tags.number, tags.bool, tags.atom], color: 'var(--hl-number)' },
]);

const firstPaintBytes = 16 * 1024;
const editDelayMs = 200;
const previewDelayMs = 250;

const state = {
    folder: '',
    readonly: true,
    markdown: '',
    editor: null,
    editTimer: 0,
    previewTimer: 0,
    mountSerial: 0,
    exporting: null,
};

// Messages to the application; dropped until the channel is up.
function post(name, body) {
    const host = window.__glimHost;
    if (host)
        host.then(object => object.post(name, body));
}

// Paths become glim-local URLs; web and data images stay as they are.
function imageSource(src) {
    const raw = String(src || '').trim();
    if (raw === '' || raw.startsWith('#'))
        return raw;
    if (/^(https?:|data:|glim-local:)/i.test(raw))
        return raw;
    if (/^[a-z][a-z0-9+.-]*:/i.test(raw) && !/^file:/i.test(raw))
        return '';
    let path;
    if (/^file:/i.test(raw)) {
        try {
            path = decodeURIComponent(new URL(raw).pathname);
        } catch (error) {
            return '';
        }
    } else {
        let decoded = raw;
        try {
            decoded = decodeURIComponent(raw);
        } catch (error) {
        }
        path = decoded.startsWith('/') ? decoded : state.folder.replace(/\/$/, '') + '/' + decoded;
    }
    return 'glim-local:image?path=' + encodeURIComponent(path);
}

DOMPurify.addHook('afterSanitizeAttributes', node => {
    if (node.tagName === 'IMG' && node.hasAttribute('src'))
        node.setAttribute('src', imageSource(node.getAttribute('src')));
});

// DOMPurify's own list of URL schemes, and the local-image scheme that the
// renderer gives image paths.
const allowedURI = /^(?:(?:(?:f|ht)tps?|mailto|tel|callto|sms|cid|xmpp|matrix|glim-local):|[^a-z]|[a-z+.\-]+(?:[^a-z+.\-:]|$))/i;

function sanitize(html) {
    return DOMPurify.sanitize(html, {
        FORBID_TAGS: ['style', 'form', 'button', 'textarea', 'select'],
        FORBID_ATTR: ['style'],
        ALLOWED_URI_REGEXP: allowedURI,
    });
}

function highlight(code, language) {
    const hljs = window.hljs;
    if (!hljs || !language || !hljs.getLanguage(language))
        return '';
    try {
        return hljs.highlight(code, { language, ignoreIllegals: true }).value;
    } catch (error) {
        return '';
    }
}

const md = new MarkdownIt({ html: true, linkify: true, highlight });
md.use(taskLists, { enabled: false });

// Links that start with "www." as code forges make them (http: added); bare
// domains stay text.
md.linkify.add('www.', {
    validate(text, pos) {
        const tail = text.slice(pos);
        const domain = /^[A-Za-z0-9_-]+(?:\.[A-Za-z0-9_-]+)*/.exec(tail);
        if (!domain)
            return 0;
        let link = domain[0] + /^[^\s<]*/.exec(tail.slice(domain[0].length))[0];
        // Trailing punctuation, an unmatched closing parenthesis and an
        // entity-like ending are not part of the link.
        for (;;) {
            const entity = /&[A-Za-z0-9]+;$/.exec(link);
            if (/[?!.,:*_~]$/.test(link))
                link = link.slice(0, -1);
            else if (link.endsWith(')') && (link.match(/\(/g) || []).length < (link.match(/\)/g) || []).length)
                link = link.slice(0, -1);
            else if (entity)
                link = link.slice(0, entity.index);
            else
                break;
        }
        return link.length;
    },
    normalize(match) {
        match.url = 'http://' + match.url;
    },
});

// Strikethrough as code forges have it: a run of one or two tildes, closed by
// a run of the same length; longer runs are text.
const singleTilde = 0x7e + 0x10000;
md.inline.ruler.at('strikethrough', (state, silent) => {
    if (silent || state.src.charCodeAt(state.pos) !== 0x7e)
        return false;
    const scanned = state.scanDelims(state.pos, true);
    const token = state.push('text', '', 0);
    token.content = '~'.repeat(scanned.length);
    if (scanned.length <= 2) {
        state.delimiters.push({
            marker: scanned.length === 1 ? singleTilde : 0x7e,
            length: 0,
            token: state.tokens.length - 1,
            end: -1,
            open: scanned.can_open,
            close: scanned.can_close,
        });
    }
    state.pos += scanned.length;
    return true;
});
function pairTildes(state, delimiters) {
    for (const start of delimiters) {
        if ((start.marker !== 0x7e && start.marker !== singleTilde) || start.end === -1)
            continue;
        const markup = state.tokens[start.token].content;
        for (const [index, nesting] of [[start.token, 1], [delimiters[start.end].token, -1]]) {
            const token = state.tokens[index];
            token.type = nesting > 0 ? 's_open' : 's_close';
            token.tag = 'del';
            token.nesting = nesting;
            token.markup = markup;
            token.content = '';
        }
    }
}
md.inline.ruler2.at('strikethrough', state => {
    pairTildes(state, state.delimiters);
    for (const meta of state.tokens_meta) {
        if (meta && meta.delimiters)
            pairTildes(state, meta.delimiters);
    }
});

const defaultImage = md.renderer.rules.image;
md.renderer.rules.image = (tokens, index, options, env, self) => {
    const token = tokens[index];
    token.attrSet('src', imageSource(token.attrGet('src')));
    token.attrSet('loading', 'lazy');
    return defaultImage(tokens, index, options, env, self);
};
// Table cells say their alignment as attributes, since no style attribute
// passes the sanitiser.
for (const name of ['th_open', 'td_open']) {
    md.renderer.rules[name] = (tokens, index, options, env, self) => {
        const token = tokens[index];
        const style = token.attrGet('style');
        if (style) {
            const align = /text-align:\s*(left|center|right)/.exec(style);
            token.attrs = token.attrs.filter(([key]) => key !== 'style');
            if (align)
                token.attrSet('align', align[1]);
        }
        return self.renderToken(tokens, index, options);
    };
}

// Front matter (YAML between two "---" lines at the very start) as code
// forges show it: a table of its keys and values when each line is one
// "key: value", else the YAML as a code block. Gives the HTML and the rest.
function splitFrontMatter(text) {
    const match = /^---[ \t]*\r?\n([\s\S]*?)\r?\n(?:---|\.\.\.)[ \t]*(?:\r?\n|$)/.exec(text);
    if (!match)
        return { html: '', rest: text };
    const yaml = match[1];
    const lines = yaml.split(/\r?\n/).filter(line => line.trim() !== '' && !/^\s*#/.test(line));
    const pairs = lines.map(line => /^([A-Za-z0-9_][\w .-]*?)\s*:(?:\s+(.*?))?\s*$/.exec(line));
    let html;
    if (lines.length > 0 && pairs.every(pair => pair)) {
        const unquote = value => {
            const v = value || '';
            return /^(['"]).*\1$/.test(v) ? v.slice(1, -1) : v;
        };
        html = '<table class="front-matter"><thead><tr>' + pairs.map(pair => '<th>' + escapeHTML(pair[1]) + '</th>').join('') +
            '</tr></thead><tbody><tr>' + pairs.map(pair => '<td>' + escapeHTML(unquote(pair[2])) + '</td>').join('') + '</tr></tbody></table>\n';
    } else {
        html = '<pre class="front-matter"><code class="language-yaml">' + escapeHTML(yaml) + '\n</code></pre>\n';
    }
    return { html, rest: text.slice(match[0].length) };
}

// The whole document is sanitised at once, so that raw HTML that wraps
// Markdown (a <details> or a centred <div> around paragraphs) keeps its
// content inside.
function renderMarkdown(text) {
    const front = splitFrontMatter(text);
    return sanitize(front.html + md.render(front.rest));
}

// The end of the first blank line after limit that is outside a fenced block.
function firstPaintCut(text, limit) {
    if (text.length <= limit * 1.5)
        return text.length;
    let at = limit;
    for (;;) {
        const cut = text.indexOf('\n\n', at);
        if (cut < 0)
            return text.length;
        const fences = (text.slice(0, cut).match(/^\s{0,3}(```|~~~)/gm) || []).length;
        if (fences % 2 === 0)
            return cut + 2;
        at = cut + 2;
    }
}

function renderedRoot() {
    return document.getElementById('rendered');
}

function decorateTables(root) {
    for (const table of root.querySelectorAll('table')) {
        if (table.parentElement && table.parentElement.classList.contains('table-wrap'))
            continue;
        const wrap = document.createElement('div');
        wrap.className = 'table-wrap';
        table.replaceWith(wrap);
        wrap.appendChild(table);
        const button = document.createElement('button');
        button.className = 'table-copy';
        button.type = 'button';
        button.textContent = '⧉';
        button.title = 'Copy table';
        wrap.appendChild(button);
    }
}

function tableTSV(table) {
    const rows = [];
    for (const row of table.rows) {
        const cells = [];
        for (const cell of row.cells)
            cells.push(cell.textContent.replace(/[\t\r\n]+/g, ' ').trim());
        rows.push(cells.join('\t'));
    }
    return rows.join('\n');
}

// An element that paints a background of its own (a cell's bgcolor) takes
// the ink that reads on it, whatever the appearance: the light theme's on a
// light ground, the dark theme's on a dark one. The mark is ours alone.
function inkOwnBackgrounds(root) {
    for (const element of root.querySelectorAll('[data-ink]'))
        delete element.dataset.ink;
    for (const element of root.querySelectorAll('[bgcolor]')) {
        const parts = (getComputedStyle(element).backgroundColor.match(/[\d.]+/g) || []).map(Number);
        if (parts.length < 3 || (parts.length > 3 && parts[3] < 0.5))
            continue;
        const linear = value => {
            const c = value / 255;
            return c <= 0.04045 ? c / 12.92 : Math.pow((c + 0.055) / 1.055, 2.4);
        };
        const luminance = 0.2126 * linear(parts[0]) + 0.7152 * linear(parts[1]) + 0.0722 * linear(parts[2]);
        element.dataset.ink = luminance > 0.18 ? 'dark' : 'light';
    }
}

function showRendered(html) {
    const root = renderedRoot();
    root.innerHTML = html;
    decorateTables(root);
    inkOwnBackgrounds(root);
}

// Paints a first part at once and the whole document in the next task.
function render(text, serial) {
    const cut = firstPaintCut(text, firstPaintBytes);
    showRendered(renderMarkdown(text.slice(0, cut)));
    if (cut >= text.length)
        return Promise.resolve();
    return new Promise(resolve => {
        requestAnimationFrame(() => setTimeout(() => {
            if (serial === state.mountSerial)
                showRendered(renderMarkdown(text));
            resolve();
        }, 0));
    });
}

const editable = new Compartment();

function makeEditor(text) {
    const host = document.getElementById('source');
    host.textContent = '';
    state.editor = new EditorView({
        parent: host,
        state: EditorState.create({
            doc: text,
            extensions: [
                basicSetup,
                markdownLanguage(),
                syntaxHighlighting(sourceHighlight),
                EditorView.lineWrapping,
                editable.of(EditorView.editable.of(true)),
                EditorView.updateListener.of(update => {
                    if (update.docChanged)
                        scheduleEdit();
                }),
            ],
        }),
    });
}

function scheduleEdit() {
    clearTimeout(state.editTimer);
    state.editTimer = setTimeout(() => {
        if (!state.editor)
            return;
        state.markdown = state.editor.state.doc.toString();
        post('glimMarkdownChanged', state.markdown);
        clearTimeout(state.previewTimer);
        state.previewTimer = setTimeout(() => render(state.markdown, state.mountSerial), previewDelayMs);
    }, editDelayMs);
}

function applyMode() {
    document.body.classList.toggle('editing', !state.readonly);
    if (!state.readonly && !state.editor)
        makeEditor(state.markdown);
}

window.setCanvasTheme = theme => {
    const known = ['swiss', 'sepia', 'green'];
    document.documentElement.dataset.theme = known.includes(theme) ? theme : 'swiss';
};
window.setFontSize = size => {
    const value = Math.min(40, Math.max(8, Number(size) || 15));
    document.documentElement.style.setProperty('--font-size', value + 'px');
};
window.setAppearance = appearance => {
    document.documentElement.dataset.appearance = appearance === 'dark' ? 'dark' : 'light';
};

function styleText() {
    let text = '';
    for (const sheet of document.styleSheets) {
        if (sheet.ownerNode && sheet.ownerNode.dataset.export === 'skip')
            continue;
        try {
            for (const rule of sheet.cssRules)
                text += rule.cssText + '\n';
        } catch (error) {
        }
    }
    return text;
}

function escapeHTML(text) {
    return String(text).replace(/[&<>"]/g, c => ({ '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' }[c]));
}

window.GlimEditor = {
    async mount(markdown, readonly, folder) {
        const serial = ++state.mountSerial;
        state.markdown = String(markdown);
        state.readonly = !!readonly;
        state.folder = String(folder || '');
        if (state.editor) {
            state.editor.destroy();
            state.editor = null;
        }
        document.getElementById('source').textContent = '';
        applyMode();
        window.scrollTo(0, 0);
        await render(state.markdown, serial);
    },
    setReadonly(readonly) {
        state.readonly = !!readonly;
        if (state.readonly && state.editor) {
            clearTimeout(state.editTimer);
            state.markdown = state.editor.state.doc.toString();
            post('glimMarkdownChanged', state.markdown);
            render(state.markdown, state.mountSerial);
        }
        applyMode();
    },
    // HTML from elsewhere through the rendering's allow-list.
    sanitizeHTML(html) {
        return sanitize(String(html));
    },
    getRenderedHTML() {
        const copy = renderedRoot().cloneNode(true);
        for (const button of copy.querySelectorAll('.table-copy'))
            button.remove();
        return copy.innerHTML;
    },
    async prepareForExport() {
        if (!state.exporting)
            state.exporting = { editing: document.body.classList.contains('editing') };
        document.body.classList.remove('editing');
        document.documentElement.classList.add('exporting');
        await Promise.all(Array.from(renderedRoot().querySelectorAll('img')).map(image => {
            image.loading = 'eager';
            return image.complete ? null : new Promise(resolve => {
                image.addEventListener('load', resolve, { once: true });
                image.addEventListener('error', resolve, { once: true });
            });
        }));
        await new Promise(resolve => requestAnimationFrame(() => requestAnimationFrame(resolve)));
    },
    getDocumentMetrics() {
        const root = document.documentElement;
        const height = Math.max(root.scrollHeight, document.body.scrollHeight, root.getBoundingClientRect().height);
        // One pixel more, so that rounding the page to points never spills onto a second page.
        return { width: Math.ceil(root.scrollWidth), height: Math.ceil(height) + 1 };
    },
    async buildStandaloneHTML(title) {
        const copy = document.createElement('main');
        copy.className = 'markdown-body';
        copy.innerHTML = window.GlimEditor.getRenderedHTML();
        const root = document.documentElement;
        return '<!DOCTYPE html>\n<html data-theme="' + escapeHTML(root.dataset.theme || 'swiss') + '" data-appearance="' +
            escapeHTML(root.dataset.appearance || 'light') + '" class="exporting" style="--font-size:' +
            escapeHTML(getComputedStyle(root).getPropertyValue('--font-size').trim() || '15px') +
            '">\n<head>\n<meta charset="utf-8">\n<meta name="viewport" content="width=device-width, initial-scale=1">\n<title>' +
            escapeHTML(title) + '</title>\n<style>\n' + styleText() + '</style>\n</head>\n<body>\n' + copy.outerHTML + '\n</body>\n</html>\n';
    },
    restoreAfterExport() {
        const saved = state.exporting;
        state.exporting = null;
        document.documentElement.classList.remove('exporting');
        if (saved && saved.editing)
            document.body.classList.add('editing');
    },
};

// Links go to the application as written; the page itself never navigates.
document.addEventListener('click', event => {
    const target = event.target instanceof Element ? event.target : null;
    if (!target)
        return;
    const button = target.closest('.table-copy');
    if (button) {
        event.preventDefault();
        const table = button.parentElement.querySelector('table');
        if (table)
            post('glimCopyTable', { html: table.outerHTML, tsv: tableTSV(table) });
        return;
    }
    const anchor = target.closest('a[href]');
    if (!anchor)
        return;
    event.preventDefault();
    const href = anchor.getAttribute('href');
    if (href.startsWith('#')) {
        const id = decodeURIComponent(href.slice(1));
        const node = id && (document.getElementById(id) || document.getElementsByName(id)[0]);
        if (node)
            node.scrollIntoView();
        return;
    }
    if (event.button === 0)
        post('glimOpenLink', href);
}, true);
document.addEventListener('auxclick', event => event.preventDefault(), true);
document.addEventListener('dragstart', event => event.preventDefault(), true);

window.setCanvasTheme('swiss');
post('glimEditorReady', '');
