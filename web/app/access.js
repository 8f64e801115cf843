// For a student who uses no mouse or does not see the page: the live region that reads out
// each call's sentence and the status line, and arrow keys in the menus.

// A polite live region: after each call the sentence of its last step and a changed
// status line (a run's end, a breakpoint) are read out.
export class Announcer {
  constructor() {
    this.region = document.getElementById("announcer");
    this.sentence = "";
    this.status = "";
  }

  show(state) {
    const steps = state.view.narration.steps;
    const sentence = steps.length ? steps[steps.length - 1].text : "";
    const said = [];
    if (sentence !== this.sentence && sentence) said.push(sentence);
    if (state.status !== this.status && state.status) said.push(state.status);
    this.sentence = sentence;
    this.status = state.status;
    if (said.length) this.region.textContent = said.join(" ");
  }
}

// The menu bar by arrow keys: Down opens a menu at its first entry, Up and Down move
// through its entries, Left and Right move to the next menu, Esc closes it.
export function bind_menu_keys(bar) {
  const tops = () => [...bar.querySelectorAll(":scope > details > summary, :scope > button")];
  const items = (menu) => [...menu.querySelectorAll(".items button:enabled")];
  const open = (menu, on) => on ? menu.setAttribute("open", "") : menu.removeAttribute("open");
  bar.addEventListener("keydown", (event) => {
    if (event.altKey || event.ctrlKey || event.metaKey) return;
    const menu = event.target.closest("details.menu");
    const top = event.target.closest("summary") ?? (event.target.parentElement === bar
      ? event.target : null);
    const key = event.key;
    let target = null;
    if (key === "ArrowLeft" || key === "ArrowRight") {
      const all = tops();
      const from = all.indexOf(top ?? menu.querySelector("summary"));
      const next = all[(from + (key === "ArrowRight" ? 1 : -1) + all.length) % all.length];
      const wasOpen = menu?.open ?? false;
      if (menu) open(menu, false);
      const nextMenu = next.closest("details.menu");
      if (wasOpen && nextMenu) {
        open(nextMenu, true);
        target = items(nextMenu)[0] ?? next;
      } else {
        target = next;
      }
    } else if (menu && (key === "ArrowDown" || key === "ArrowUp" || key === "Home" ||
      key === "End")) {
      open(menu, true);
      const list = items(menu);
      const at = list.indexOf(event.target);
      const moves = { ArrowDown: at + 1, ArrowUp: at < 0 ? -1 : at - 1, Home: 0,
        End: list.length - 1 };
      target = list[(moves[key] + list.length) % list.length];
    } else if (menu?.open && key === "Escape") {
      // Esc closes the menu, and stops nothing else.
      event.stopPropagation();
      open(menu, false);
      target = menu.querySelector("summary");
    }
    if (!target) return;
    event.preventDefault();
    target.focus();
  });
}
