// The scene's themes as CSS variables on the page: the figure, the fields, the panels
// and the page around them all take their colours from the theme the core describes.

// A lighter shade of a grey, as Qt's QColor::lighter gives for colours that stay below white.
function lighter(hex, factor) {
  const channels = [1, 3, 5].map((i) => parseInt(hex.slice(i, i + 2), 16));
  return `#${channels.map((c) => Math.min(255, Math.round(c * factor)).toString(16)
    .padStart(2, "0")).join("")}`;
}

// Sets the variables of theme `name` (the first theme for a name the scene lacks) and
// returns the name used.
export function apply_theme(scene, name) {
  const theme = scene.themes.find((t) => t.name === name) ?? scene.themes[0];
  const style = document.documentElement.style;
  for (const [key, value] of Object.entries(theme)) {
    if (key === "name") continue;
    style.setProperty(`--${key.replaceAll("_", "-")}`, value);
  }
  style.setProperty("--bus-light", lighter(theme.bus, 1.18));
  document.body.dataset.theme = theme.name;
  return theme.name;
}
