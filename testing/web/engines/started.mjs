// The page marks itself ready once it has started, or has said why it
// cannot; a page not ready within kStartMs never will be.
export const readySelector = 'html[data-ready]';
export const kStartMs = 10000;
