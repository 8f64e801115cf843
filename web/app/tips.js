// Tooltips a finger can open: a tap (or Enter on the keyboard) on an element with a
// `data-tip` shows its text below it; a second tap, a tap elsewhere, Esc or another key
// closes it. In a list that keeps the keyboard itself (`aria-activedescendant`), Enter
// opens the chosen item's.
export function bind_tips() {
  const tip = document.getElementById("tip");
  let owner = null;
  const close = () => {
    tip.hidden = true;
    owner?.removeAttribute("aria-describedby");
    owner = null;
  };
  const open = (node) => {
    owner = node;
    tip.textContent = node.dataset.tip;
    tip.hidden = false;
    node.setAttribute("aria-describedby", "tip");
    const box = node.getBoundingClientRect();
    const width = tip.offsetWidth;
    const height = tip.offsetHeight;
    // Inside the window: below the element, or above it where there is no room below.
    const left = Math.max(4, Math.min(box.left, window.innerWidth - width - 4));
    const below = box.bottom + 4 + height <= window.innerHeight;
    tip.style.left = `${left}px`;
    tip.style.top = `${below ? box.bottom + 4 : Math.max(4, box.top - height - 4)}px`;
  };
  document.addEventListener("click", (event) => {
    const node = event.target.closest?.("[data-tip]");
    const same = node && node === owner;
    close();
    if (node && !same && node.dataset.tip) open(node);
  });
  document.addEventListener("keydown", (event) => {
    if (event.key === "Escape" && owner) {
      event.stopPropagation();
      close();
      return;
    }
    if (event.key !== "Enter" && event.key !== " ") {
      if (owner && !["Shift", "Control", "Alt", "Meta"].includes(event.key)) close();
      return;
    }
    const chosen = event.target.getAttribute?.("aria-activedescendant");
    const node = chosen ? document.getElementById(chosen)
      : event.target.closest?.("[data-tip]");
    if (!node?.dataset.tip) {
      if (owner) close();
      return;
    }
    event.preventDefault();
    const same = node === owner;
    close();
    if (!same && node.dataset.tip) open(node);
  }, true);
  // The keyboard moving on closes it.
  document.addEventListener("focusin", (event) => {
    if (owner && event.target !== owner) close();
  });
  // The tip belongs to where its element was: scrolling what holds it or a new layout
  // closes it (the narration scrolling to its newest step does not).
  document.addEventListener("scroll", (event) => {
    if (owner && event.target.contains?.(owner)) close();
  }, true);
  window.addEventListener("resize", close);
}
