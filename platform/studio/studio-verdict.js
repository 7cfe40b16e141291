// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The studio's verdict panel: the worker's verdict as a list of lines, each leading to its line.
'use strict';

class StudioVerdict {
  constructor(container, onSelectLine) {
    this.container = container;
    this.onSelectLine = onSelectLine;
    this.list = document.createElement('ul');
    this.list.setAttribute('aria-label', 'Verdict');
    this.status = document.createElement('p');
    this.status.setAttribute('role', 'status');
    container.replaceChildren(this.status, this.list);
  }

  busy() {
    this.container.setAttribute('aria-busy', 'true');
    this.status.textContent = 'Checking the course…';
  }

  show(answer) {
    this.container.removeAttribute('aria-busy');
    this.list.replaceChildren();
    if (answer.error) {
      this.status.textContent = 'No verdict: ' + answer.error;
      return;
    }
    this.status.textContent = (answer.cleared ? 'A plan clears this course' : 'No plan clears this course') +
                              ` (${answer.ms} ms)`;
    for (const entry of answer.entries) {
      const item = document.createElement('li');
      item.className = 'verdict-' + entry.kind;
      if (entry.line > 0) {
        const button = document.createElement('button');
        button.type = 'button';
        button.textContent = entry.text;
        button.setAttribute('aria-label', `Line ${entry.line}: ${entry.text}`);
        button.addEventListener('click', () => this.onSelectLine(entry.line));
        item.append(button);
      } else {
        item.textContent = entry.text;
      }
      this.list.append(item);
    }
  }
}
