// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// Compiles the game's wasm in a worker, off the page's thread, as its bytes arrive from page.js,
// and sends the compiled module back; an error goes back as text, and page.js then compiles it
// itself.
postMessage('ready');
onmessage = event => {
  WebAssembly.compileStreaming(new Response(event.data, {headers: {'Content-Type': 'application/wasm'}}))
      .then(module => postMessage(module))
      .catch(error => postMessage(String(error)));
};
